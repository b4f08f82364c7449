/*
 * Covers the rules of the main game from the player's side: items, heroes, shops, levels, arena,
 * mail and tutorial. A test takes a copy of what the client knows, sends a request through the
 * fixture's helpers, and compares the client's updated state with figures looked up in the tables.
 * Expected values thus follow the pack instead of being written here. TearDown then restarts the
 * server and checks that what was announced is also what was saved.
 */
#include <functional>

#include "tests/practice/PracticeTest.h"

namespace {

using practice::kDay;
using practice::kMinute;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using RulesTest = PracticeTest;

constexpr auto kItemBag = EM_ITEM_CONTAINER_TYPE::ItemBag;
constexpr auto kEquipBag = EM_ITEM_CONTAINER_TYPE::EquipBag;
// Key in the Equip table; key + 1 is the piece that the crafting test makes from it.
constexpr int kDawnbringer = 10000103;
constexpr int kSunwall = 10000203;
constexpr int kOre = 10010001;
constexpr int kSmallCard = 12020001;
constexpr int kPrimer = 12030000;
constexpr int kCoinPurse = 12040002;
// The veteran has no challenges left here, so fighting it again costs the refresh fee.
constexpr int kUsedUpStage = 100002;
// The veteran's furthest open level: kNextStage + 1 stays closed until this one is won.
constexpr int kNextStage = 101104;

// Refusals must come before any change, also where the first entry of a request would be fine by
// itself. Each case is expected to leave the veteran as he was, so the cases share one login and
// one set of guids.
TEST_F(RulesTest, AnImpossibleRequestGetsAReadableResultAndChangesNothing) {
    const HeroAttrData aldric = client->hero(kAldric);
    const HeroAttrData nix = client->hero(kNix);
    const X_GUID sword = client->item(kIronSword);
    const X_GUID stranger(77);
    const int good = tables.row(TableId::Shop, 1).integer(Shop::Item);
    const auto evolve = [&](X_GUID hero) { client->send<CGImproveHeroPacket>([&](auto& r) { r.hero = hero; }); };
    const auto sell = [&](std::vector<X_GUID> items) {
        client->send<CGSellItemPacket>([&](auto& r) {
            for (const X_GUID item : items) r.entries.push_back({0, item, 1});
        });
    };
    const auto distribute = [&](int points) {
        client->send<CGDistribHeroBearpointPacket>([&](auto& r) { r.entries.push_back({0, aldric.guid, points}); });
    };
    // One hero more than a team takes, all of them owned, so that only the number can be the
    // reason for the refusal.
    std::vector<X_GUID> six;
    for (int slot = 0; slot < 6; ++slot) six.push_back(client->heroes[slot].guid);

    const std::pair<Text, std::function<void()>> cases[] = {
        {Text::NotEnoughCoins, [&] { buy(good, INT32_MAX); }},
        {Text::RequestRefused, [&] { buy(good, -1); }},
        {Text::NoSuchItem, [&] { buy(kDawnbringer, 1); }},
        {Text::NoSuchItem, [&] { buy(-1, 1); }},
        {Text::NoSuchItem,
         [&] {
             // The sword exists once but is offered twice, so a check of each entry by itself
             // would let this through.
             sell({sword, sword});
         }},
        {Text::ItemInUse,
         [&] {
             // The first entry could be sold; the second is worn by Aldric. Neither may go.
             sell({sword, aldric.equipment[0]});
         }},
        {Text::ItemInUse, [&] { use(kEquipBag, nix.guid, {aldric.equipment[1]}); }},
        {Text::ItemInUse,
         [&] {
             // One sword cannot fill two places on the same hero.
             use(kEquipBag, nix.guid, {sword, sword});
         }},
        {Text::LoadTooHeavy,
         [&] {
             // Nix can carry either piece alone, as the next test shows; only the two together are
             // too heavy.
             use(kEquipBag, nix.guid, {sword, client->item(kSunwall)});
         }},
        {Text::ItemNotUsable, [&] { use(kEquipBag, nix.guid, {client->item(kOre)}); }},
        {Text::ItemNotUsable, [&] { use(kItemBag, kNoGuid, {client->item(kPrimer)}); }},
        {Text::ItemNotUsable, [&] { use(kItemBag, nix.guid, {client->item(kSmallCard)}, -5); }},
        {Text::NotEnoughItems, [&] { use(kItemBag, nix.guid, {client->item(kSmallCard)}, 99); }},
        {Text::HeroAtTopLevel, [&] { use(kItemBag, client->hero(23).guid, {client->item(kSmallCard)}); }},
        {Text::NotEnoughBearPoints, [&] { evolve(nix.guid); }},
        {Text::HeroAtTopQuality, [&] { evolve(client->hero(23).guid); }},
        {Text::NoSuchHero, [&] { evolve(client->offers[0].guid); }},
        {Text::RequestRefused, [&] { distribute(-3); }},
        {Text::RequestRefused, [&] { distribute(39); }},
        {Text::BadTeam, [&] { setTeam({}); }},
        {Text::BadTeam,
         [&] {
             // Both entries name a hero the player owns, so the repetition is what must be
             // noticed.
             setTeam({nix.guid, nix.guid});
         }},
        {Text::BadTeam, [&] { setTeam(six); }},
        {Text::NoSuchHero, [&] { recruit(stranger); }},
        {Text::RequestRefused, [&] { study(nix, aldric.skills[0], {client->item(kPrimer)}); }},
        {Text::ItemNotUsable, [&] { study(nix, nix.skills[0], {sword}); }},
        {Text::SkillAtTopLevel, [&] { study(client->hero(23), client->hero(23).skills[0], {}); }},
        {Text::StageNotOpen, [&] { fight(kNextStage + 1); }},
        {Text::AlreadyClaimed, [&] { claim(1); }},
        {Text::NotFinished, [&] { claim(5); }},
        {Text::AlreadyClaimed, [&] { handIn(1); }},
        {Text::NotFinished, [&] { handIn(80); }},
        {Text::GiftCodeRefused, [&] { redeem("-1"); }},
        {Text::MailNotFound, [&] { client->send<CGMailDelPacket>(); }},
        {Text::NoSuchPlayer, [&] { client->send<CGArenaChallengePacket>(); }},
        {Text::RequestRefused, [&] { client->send<CGEquipManufacturePacket>(); }},
        {Text::RequestRefused, [&] { client->send<CGExchangeStonePacket>(); }},
    };
    int number = 0;
    for (const auto& [reason, request] : cases) {
        // Counts the cases from 0 to tell a failing one apart: 4, for instance, is the sword sold
        // twice.
        SCOPED_TRACE(number++);
        request();
        EXPECT_EQ(client->result(), reason);
        // The result must be the only message, since an update beside it would mean that something
        // had changed.
        EXPECT_THAT(client->answerIds(), ElementsAre(PacketId::GCGameResult));
        // The player reads the reason from the text table, so a reason without an entry there
        // would show up empty.
        EXPECT_NE(tables.text(reason), "");
    }
    // A save now would show any change that a refusal had left behind.
    redeem("EMBER");
}

TEST_F(RulesTest, WearingRaisesTheValuesAndBindsARelic) {
    // A copy, because the client overwrites its heroes as updates arrive.
    const HeroAttrData bare = client->hero(kNix);
    use(kEquipBag, bare.guid, {client->item(kIronSword)});
    EXPECT_EQ(client->hero(kNix).physicAttack,
              bare.physicAttack + tables.row(TableId::Equip, kIronSword).integer(Equip::Attack));

    const X_GUID relic = client->item(kSunwall);
    // Names the whole outfit, so the relic takes the sword's place instead of joining it.
    use(kEquipBag, bare.guid, {relic});
    use(kEquipBag, bare.guid, {});
    EXPECT_EQ(client->hero(kNix).physicDefence, bare.physicDefence);
    // Nobody wears the relic any more, and it is still refused: having been worn by Nix once is
    // enough.
    use(kEquipBag, client->hero(kAldric).guid, {relic});
    EXPECT_EQ(client->result(), Text::ItemInUse);
}

TEST_F(RulesTest, CardsLevelAHeroUpToFiveAboveThePlayer) {
    playAsNewPlayer();
    const HeroAttrData starter = client->heroes[0];
    // Two cards from one stack, asked for by number; further down the same is done by naming a
    // stack twice.
    use(kItemBag, starter.guid, {client->item(kSmallCard)}, 2);
    EXPECT_GT(client->heroes[0].level, starter.level);
    EXPECT_GT(client->heroes[0].maxHp, starter.maxHp);

    redeem("lantern");
    use(kItemBag, starter.guid, {client->item(12020002), client->item(12020002), client->item(kSmallCard)});
    // The player is at level 1, so the hero stops at 1 + 5 = 6 however much experience the cards
    // hold.
    EXPECT_EQ(client->heroes[0].level, 6);
    // At the limit the experience stands at the full amount of that level's row, and the surplus
    // does not carry him further.
    EXPECT_EQ(client->heroes[0].experience, tables.row(TableId::HeroExp, 6).integer(HeroExp::Exp));
}

TEST_F(RulesTest, EvolvingAndBearPointsStrengthenAHero) {
    const HeroAttrData before = client->hero(kAldric);
    // Costs and gains of evolving are in the row of the quality being reached, not in that of the
    // present one.
    const Row next = tables.row(TableId::HeroQuality, before.quality + 1);
    const int soul = tables.row(TableId::HeroAttr, kAldric).integer(HeroAttr::EvolveItem);
    const int souls = client->count(soul);
    const int points = *client->detail.freeBearPoints;
    client->send<CGImproveHeroPacket>([&](auto& request) { request.hero = before.guid; });
    client->send<CGDistribHeroBearpointPacket>([&](auto& request) { request.entries.push_back({0, before.guid, 4}); });

    const HeroAttrData& after = client->hero(kAldric);
    EXPECT_EQ(after.quality, before.quality + 1);
    EXPECT_GT(after.physicAttack, before.physicAttack);
    // Two sources add up: the points that evolving brings by itself, and the 4 handed out from the
    // free ones.
    EXPECT_EQ(after.bearPoints, before.bearPoints + next.integer(HeroQuality::BearPointGain) + 4);
    EXPECT_EQ(client->count(soul), souls - next.integer(HeroQuality::ItemCount));
    // Only the 4 leave the free points; what evolving gave did not come from there.
    EXPECT_EQ(client->detail.freeBearPoints, points - 4);
}

TEST_F(RulesTest, SkillsRiseWithBooksAndThenAtTheSchool) {
    const HeroAttrData before = client->hero(kAldric);
    const int primers = client->count(kPrimer);
    const X_GUID primer = client->item(kPrimer);
    // The same stack named three times stands for three books.
    study(before, before.skills[0], {primer, primer, primer});
    EXPECT_EQ(client->result(), Text::SkillUpgraded);
    EXPECT_EQ(client->count(kPrimer), primers - 3);

    const int wood = *client->detail.wood;
    study(before, before.skills[1], {});
    // A skill's next level is the skill id plus one, which is why the ids themselves are compared.
    EXPECT_THAT(client->hero(kAldric).skills, ElementsAre(before.skills[0] + 1, before.skills[1] + 1));
    // The price is in the row of the level being learned.
    EXPECT_EQ(client->detail.wood,
              wood - tables.row(TableId::Skill, before.skills[1] + 1).integer(SkillColumn::WoodCost));

    // One chance in eight.
    study(before, before.skills[0] + 1, {primer});
    // The failure depends on the server's fixed seed and on the draws made so far. Another random
    // step earlier in this test could turn it into a success.
    EXPECT_EQ(client->result(), Text::SkillUpgradeFailed);
    // A failed attempt uses up the book too: three went before, and this is the fourth.
    EXPECT_EQ(client->count(kPrimer), primers - 4);
}

TEST_F(RulesTest, BuysSellsOpensAndExchanges) {
    const Row store = tables.row(TableId::Shop, EM_SHOP_IDTYPE::SecretStore);
    const Row woodShop = tables.row(TableId::Shop, EM_SHOP_IDTYPE::WoodShop);
    const Row exchange = tables.rows(TableId::Exchange).front();
    const int held = client->count(store.integer(Shop::Item));
    const int wood = *client->detail.wood;
    // A running total: the checks below adjust it as they go, so their order matters and none can
    // be dropped without correcting the next.
    int expected = coins();

    // More than a stack holds.
    buy(store.integer(Shop::Item), 120);
    // count() has to add up several stacks here.
    EXPECT_EQ(client->count(store.integer(Shop::Item)), held + 120);
    EXPECT_EQ(coins(), expected -= 120 * store.integer(Shop::Price));

    buy(woodShop.integer(Shop::Item), 1, EM_SHOP_IDTYPE::WoodShop);
    EXPECT_EQ(client->detail.wood, wood - woodShop.integer(Shop::Price));

    client->send<CGSellItemPacket>([&](auto& request) { request.entries.push_back({0, client->item(kIronSword), 1}); });
    EXPECT_EQ(coins(), expected += tables.row(TableId::Equip, kIronSword).integer(Equip::SalePrice));

    use(kItemBag, kNoGuid, {client->item(kCoinPurse)});
    // The result's parameter names the gift pack that the purse turned into, and the coins to
    // expect are looked up from it.
    const int pack = client->answer<GCGameResultPacket>().parameter;
    EXPECT_EQ(coins(), expected += tables.row(TableId::GiftPack, pack).integer(GiftPack::Coins));

    client->send<CGExchangeStonePacket>([&](auto& request) { request.exchangeId = exchange.key(); });
    EXPECT_EQ(coins(), expected + exchange.integer(Exchange::Amount));

    redeem("LANTERN");
    // A code works once for a player, so the second attempt must be refused.
    redeem("LANTERN");
    EXPECT_EQ(client->result(), Text::GiftCodeRefused);
}

TEST_F(RulesTest, CraftingTakesSparePiecesFirstAndKeepsAWornOneWorn) {
    const auto craft = [&](int product) {
        // Recipes are found by what they make, as their own keys say nothing about the product.
        const Row recipe = tables.rows(TableId::EquipManufacture).findIf([&](Row row) {
            return row.integer(EquipManufacture::Product) == product;
        });
        client->send<CGEquipManufacturePacket>([&](auto& request) { request.recipeId = recipe.key(); });
    };
    const X_GUID wornSword = client->item(kIronSword);
    use(kEquipBag, client->hero(kNix).guid, {wornSword});
    // Counted after Nix put his sword on, so the drop by one comes from the crafting alone.
    const int swords = client->count(kIronSword);
    craft(kIronSword + 1);
    EXPECT_EQ(client->count(kIronSword), swords - 1);
    // One of the spare swords was used, and the very piece Nix wears is still on him.
    EXPECT_THAT(client->hero(kNix).equipment, Contains(wornSword));

    const HeroAttrData before = client->hero(kAldric);
    craft(kDawnbringer + 1);
    // With no spare blade the one on Aldric goes into the work. His attack rises in the check
    // below because the new piece takes its place on him.
    EXPECT_EQ(client->count(kDawnbringer), 0);
    EXPECT_GT(client->hero(kAldric).physicAttack, before.physicAttack);
}

TEST_F(RulesTest, RecruitsHeroesAndSpritesAndRefreshesTheOffers) {
    // A copy again: refreshing redraws the client's offers, and the old guids are needed for
    // comparison.
    const std::map<int, HeroAttrData> offers = client->offers;
    const int soul = tables.row(TableId::HeroAttr, offers.at(1).tableId).integer(HeroAttr::EvolveItem);
    const int souls = client->count(soul);
    const std::size_t heroes = client->heroes.size();
    int expected = coins();

    recruit(offers.at(0).guid);
    EXPECT_EQ(client->answer<GCGameResultPacket>().parameter, offers.at(0).tableId);
    recruit(offers.at(0).guid);
    EXPECT_EQ(client->result(), Text::AlreadyRecruited);
    recruit(offers.at(1).guid);
    // Two offers were taken but only one hero joined. The second offer was a sprite, which brings
    // evolving items for its hero instead.
    EXPECT_EQ(client->heroes.size(), heroes + 1);
    EXPECT_EQ(client->count(soul), souls + tables.config(ConfigKey::SpriteItems));
    // Offer 1 is priced by row 2, as rows count from one and offers from zero. Offer 0 must have
    // cost no coins, since the total has not been adjusted for it.
    EXPECT_EQ(coins(), expected -= tables.row(TableId::HeroRecruit, 2).integer(HeroRecruit::Cost));

    for (int left = tables.config(ConfigKey::FreeRefreshes); left > 0; --left) {
        client->send<CGRecruitHeroPacket>();
        // Nothing else redraws the recruit screen.
        EXPECT_EQ(client->answer<GCRetHumanDetailAttrPacket>().coin, expected);
    }
    // Free refreshes must not count as paid ones, which is why this is checked before the first
    // that costs coins.
    EXPECT_EQ(client->detail.paidRecruits, 0);
    EXPECT_NE(client->offers[2].guid, offers.at(2).guid);
    client->send<CGRecruitHeroPacket>();
    EXPECT_EQ(coins(), expected - tables.config(ConfigKey::RecruitRefreshCost));
    // One full waiting time gives back one free refresh, not the whole set.
    pass(tables.config(ConfigKey::FreeRefreshSeconds));
    EXPECT_EQ(client->detail.freeRefreshes, 1);
}

TEST_F(RulesTest, AWonLevelPaysBeforeTheReportAndOpensTheNext) {
    const Row stage = tables.row(TableId::CopyScene, kNextStage);
    const int before = coins();
    const int heroExp = client->hero(kAldric).experience;
    ASSERT_TRUE(fight(kNextStage));

    const auto updates = client->answers<GCUpdateCopyScenePacket>();
    // A first win sends two updates: the level just fought, then the one it opens.
    ASSERT_EQ(updates.size(), 2U);
    EXPECT_EQ(updates[0].status, LevelStatus::JustFought);
    EXPECT_GE(updates[0].stars, 1);
    EXPECT_EQ(coins(), before + updates[0].firstAward);
    EXPECT_EQ(updates[0].secondAward, stage.integer(CopySceneColumn::Exp));
    EXPECT_EQ(updates[1].copyScene, kNextStage + 1);
    EXPECT_EQ(client->hero(kAldric).experience, heroExp + stage.integer(CopySceneColumn::HeroExp));
    // The fields of this packet are optional, so this asks whether a level was sent at all: the
    // win earned experience but no new player level.
    EXPECT_FALSE(client->answer<GCRetHumanDetailAttrPacket>().level);
    const std::vector<PacketId> ids = client->answerIds();
    // The report starts the battle on screen, and the client should know the level's outcome
    // before it.
    EXPECT_LT(std::ranges::find(ids, PacketId::GCUpdateCopyScene), std::ranges::find(ids, PacketId::GCFightInfo));

    // Nix alone is too weak for the next level, which gives a defeat on purpose.
    setTeam({client->hero(kNix).guid});
    EXPECT_FALSE(fight(kNextStage + 1));
    // fight() is false for a refusal too; the report among the messages shows that this was a real
    // defeat. No level update may come with it.
    EXPECT_THAT(client->answerIds(), ElementsAre(PacketId::GCRetHumanDetailAttr, PacketId::GCFightInfo));
}

TEST_F(RulesTest, UsedUpChallengesComeBackForCoinsOrOvernight) {
    const Row stage = tables.row(TableId::CopyScene, kUsedUpStage);
    const int before = coins();
    ASSERT_TRUE(fight(kUsedUpStage));
    // The fee is taken as part of the fight, without a request of its own, and the level's money
    // is paid on top.
    EXPECT_EQ(coins(), before - stage.integer(CopySceneColumn::RefreshCost) + stage.integer(CopySceneColumn::Money));
    // The fee set the count back to nothing, and this fight is the first of the new round.
    EXPECT_EQ(client->answer<GCUpdateCopyScenePacket>().challenges, 1);

    pass(kDay);
    EXPECT_EQ(client->answer<GCRetCopySceneListPacket>().entries[1].challenges, 0);
}

TEST_F(RulesTest, ActionPointsRecoverAndCanBeBought) {
    // The veteran starts with full points, so the timer stands still.
    EXPECT_EQ(client->detail.actionPointTimer, GCRetHumanDetailAttrPacket::kNotRecovering);
    // Time spent at the full amount must not count. If it did, these 420 seconds and the 299 below
    // would yield two points after the fight instead of none.
    pass(7 * kMinute);
    ASSERT_TRUE(fight(kFirstStage));
    const int left = *client->detail.actionPoints;
    pass(5 * kMinute - 1);
    // One second short of a point. The heartbeat brings the current timer, which counts the
    // seconds gone by: 5 * 60 - 1 = 299, not the 1 that is left.
    client->send<CGHeartBeatPacket>();
    EXPECT_EQ(client->detail.actionPoints, left);
    EXPECT_EQ(client->detail.actionPointTimer, 299);
    pass(1);
    EXPECT_EQ(client->detail.actionPoints, left + 1);

    client->send<CGBuyActionPointPacket>();
    const int bought = left + 1 + tables.row(TableId::BuyActionPoint, 1).integer(BuyActionPoint::ActionPoints);
    EXPECT_EQ(client->detail.actionPointPurchases, 1);
    pass(kDay);
    // Bought points may exceed what recovery fills up to. A day later they are neither cut back
    // nor added to, while the number of purchases starts again.
    EXPECT_EQ(client->detail.actionPoints, bought);
    EXPECT_EQ(client->detail.actionPointPurchases, 0);
}

TEST_F(RulesTest, ClaimsAchievementsAndHandsInTasks) {
    constexpr int kAchievement = 3;
    constexpr int kTask = 45;
    ASSERT_EQ(client->achievements.at(kAchievement).state, AchievementState::Claimable);
    const int gems = *client->detail.gem;
    claim(kAchievement);
    // A claimed achievement leaves the client's list, whereas a task handed in stays there as
    // claimed.
    EXPECT_FALSE(client->achievements.contains(kAchievement));
    EXPECT_EQ(client->detail.gem, gems + tables.row(TableId::Achieve, kAchievement).integer(AchieveColumn::Gems));

    ASSERT_EQ(client->tasks.at(kTask).state, MissionState::Completed);
    handIn(kTask);
    EXPECT_EQ(client->tasks.at(kTask).state, MissionState::Claimed);
    // Handing in a task brings the one after it, still unfinished. Winning kNextStage below is
    // what completes it.
    EXPECT_EQ(client->answer<GCAcceptMissionPacket>().mission.state, MissionState::InProgress);
    ASSERT_TRUE(fight(kNextStage));
    EXPECT_EQ(client->tasks.at(kTask + 1).state, MissionState::Completed);
}

TEST_F(RulesTest, ClimbsTheArenaAndIsPaidByRank) {
    client->send<CGArenaAskEnterPacket>();
    const auto ladder = client->answer<GCArenaAskEnterRetPacket>();
    const ArenaMember target = ladder.rivals.front();
    // A smaller number is a better rank, so the first rival stands above the player.
    ASSERT_LT(target.rank, ladder.rank);
    client->send<CGArenaAskDetailPacket>([&](auto& request) { request.player = ladder.leaders[0].guid; });
    const HeroAttrData shown = client->answer<GCNewHeroListPacket>().entries[0].hero;
    EXPECT_EQ(shown.tableId, ladder.leaders[0].heroTableIds[0]);
    // The low half of the guid on a shown hero's equipment is a key of the Equip table, so it must
    // lead to a row.
    EXPECT_TRUE(tables.row(TableId::Equip, static_cast<int>(shown.equipment[0].low)));

    const auto challenge = [&](X_GUID rival) {
        client->send<CGArenaChallengePacket>([&](auto& request) { request.opponent = rival; });
    };
    // Leaders can be looked at, but only the rivals offered may be challenged.
    challenge(ladder.leaders[0].guid);
    EXPECT_EQ(client->result(), Text::NoSuchPlayer);
    // One round more than there are free challenges, so that the last has to be paid for. With 5
    // free ones, fights 0 to 4 cost nothing and fight 5 takes the fee.
    for (int fights = 0; fights <= ladder.freeChallenges; ++fights) {
        const int before = coins();
        challenge(target.guid);
        const int fee = fights == ladder.freeChallenges ? tables.config(ConfigKey::ArenaChallengeCost) : 0;
        // The prize packet says what the fight brought in, and the fee is taken off in the same
        // step.
        EXPECT_EQ(coins(), before - fee + client->answer<GCArenaChallengePrizePacket>().firstValue);
    }
    // Beating the same rival again gains nothing more: the player keeps the rank taken from him.
    EXPECT_EQ(client->answer<GCArenaAskEnterRetPacket>().rank, target.rank);

    const int before = coins();
    // Exactly as long as the ladder said was left until the payment, which then arrives together
    // with a letter.
    pass(ladder.awardSeconds);
    EXPECT_EQ(coins(), before + tables.row(TableId::GiftPack, ladder.awardId).integer(GiftPack::Coins));
    EXPECT_THAT(client->answerIds(), Contains(PacketId::GCMailNotify));
}

TEST_F(RulesTest, ChatAndMailReachOtherPlayers) {
    const auto other = newPlayer("Wren");
    const auto say = [](TestClient& speaker) {
        speaker.send<CGChatPacket>([](auto& request) {
            request.type = ENUM_CHAT_TYPE::World;
            request.SetContent("well met");
        });
    };
    say(*other);
    EXPECT_EQ(other->result(), Text::ChatLevelTooLow);
    say(*client);
    other->receive();
    // The text arrives with a space in front that the sender did not type.
    EXPECT_EQ(other->answer<GCChatPacket>().content(), " well met");
    EXPECT_EQ(other->answer<GCChatPacket>().senderName.view(), "Rowan");

    // Titles 0 to 100 make 101 letters for a box of 100. The newest must get in, so an older one
    // has to make room.
    for (int copy = 0; copy < 101; ++copy) {
        client->send<CGMailWritePacket>([&](auto& request) {
            request.receiver = other->detail.player;
            request.title = std::to_string(copy);
        });
    }
    other->receive();
    ASSERT_EQ(other->mail.size(), 100U);
    EXPECT_EQ(other->mail.back().title.view(), "100");
}

TEST_F(RulesTest, MailIsReadAndDeletedByTab) {
    const std::size_t letters = client->mail.size();
    // The fight tab holds three letters here. Raid reports are not among them, as the checks below
    // still find some.
    client->send<CGMailDelAllPacket>([](auto& request) { request.kind = EM_TYPE_MAIL_CONTENT::Fight; });
    EXPECT_EQ(client->mail.size(), letters - 3);
    client->send<CGMailReadAllPacket>();
    for (const Mail& letter : client->mail) {
        // Reading everything leaves raid reports unopened. The next check makes sure there is such
        // a letter, without which this condition would prove little.
        EXPECT_TRUE(letter.opened || letter.type == MailType::RaidReport);
    }
    EXPECT_THAT(client->mail, Contains(testing::Field(&Mail::opened, 0)));
    EXPECT_THAT(client->answerIds(), Not(Contains(PacketId::GCMailNotify)));
}

TEST_F(RulesTest, TheTutorialResumesAfterTheLastReportedGroup) {
    playAsNewPlayer();
    const auto report = [&](int group) {
        client->send<CGFreshGuidePacket>([&](auto& request) { request.guideGroup = group; });
    };
    ASSERT_TRUE(fight(kFirstStage));
    report(3);
    // Most progress reports get no answer, not even a result, so only the restart below can show
    // that this one was kept.
    EXPECT_THAT(client->answerIds(), ElementsAre());
    restart();
    EXPECT_EQ(client->detail.level, 1);
    EXPECT_EQ(client->detail.guideGroup, 3);

    // Some tutorial steps do want an answer. The table marks them, so the step is looked up
    // instead of fixed here.
    const Row echoed = tables.rows(TableId::Guide).findIf([](Row step) { return step.integer(Guide::Echo) > 0; });
    report(echoed.integer(Guide::Group));
    // Asks whether the field was sent at all; its value does not matter.
    EXPECT_TRUE(client->answer<GCRetHumanDetailAttrPacket>().bearPointPurchases);
    EXPECT_EQ(client->detail.guideGroup, echoed.integer(Guide::Group));
}

// Plays as plainly as can be: recruits whoever is offered, and fights the next level or, after a
// defeat, the one before.
TEST_F(RulesTest, ANewPlayerKeepsMakingProgress) {
    playAsNewPlayer();
    std::vector<int> stages;
    for (int chapter = 1; chapter <= 3; ++chapter) {
        for (const int stage :
             practice::listIn(tables.row(TableId::CopySceneGroup, chapter), CopySceneGroupColumn::Scenes)) {
            stages.push_back(stage);
        }
    }
    const auto teamSize = static_cast<std::size_t>(tables.config(ConfigKey::TeamSize));
    std::size_t next = 0;
    // Sixty attempts are the limit for all three chapters, so a game that has become too hard
    // fails the test instead of running forever.
    for (int attempt = 0; attempt < 60 && next < stages.size(); ++attempt) {
        if (client->heroes.size() < teamSize) {
            recruit(client->offers[0].guid);
            // A recruit request without an operation refreshes the offers, so that the next
            // attempt finds someone new in first place.
            client->send<CGRecruitHeroPacket>();
            std::vector<X_GUID> team;
            for (const auto& entry : client->heroes) team.push_back(entry.second.guid);
            // The team is sent anew with everybody owned, as a recruited hero does not fight until
            // he is placed.
            setTeam(team);
        }
        if (fight(stages[next])) {
            ++next;
        } else if (next > 0) {
            // Replays a level already won for its experience; whether it is won again makes no
            // difference to the count.
            fight(stages[next - 1]);
        }
        // Ten minutes bring back two action points at one per five minutes, which keeps the
        // attempts from being refused for lack of them.
        pass(10 * kMinute);
    }
    EXPECT_EQ(next, stages.size());
    // Winning the last level of chapter 3 must have opened chapter 4.
    EXPECT_EQ(client->detail.maxChapter, 4);
    EXPECT_GE(client->detail.level, 8);
}

}  // namespace
