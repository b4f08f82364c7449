// Frames in; the state, the events in their order and the bytes out.
#include "battle/BattleData.h"
#include "core/platform/SdkHandler.h"
#include "data/activity/BloodData.h"
#include "data/activity/HuoDongData.h"
#include "data/activity/QuJingData.h"
#include "data/activity/WoodsData.h"
#include "data/item/ItemEquip.h"
#include "data/item/SelfBagData.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectManager.h"
#include "data/object/ObjectSelf.h"
#include "data/object/ObjectSkill.h"
#include "data/progress/AchievementData.h"
#include "data/progress/CopySceneManager.h"
#include "data/progress/QuestData.h"
#include "data/social/ChatData.h"
#include "data/social/MailData.h"
#include "data/social/SportsData.h"
#include "engine/scene/Scene.h"
#include "framework/SceneManger.h"
#include "framework/guide/gameIntroduceLayer.h"
#include "tests/net/ClientFixture.h"

namespace {

using namespace sample;

constexpr auto kHeroList = EM_HERO_CONTAINER_TYPE::HeroList;
constexpr auto kOffers = EM_HERO_CONTAINER_TYPE::RecruitOffers;
constexpr auto kItemBag = EM_ITEM_CONTAINER_TYPE::ItemBag;
constexpr auto kEquipBag = EM_ITEM_CONTAINER_TYPE::EquipBag;

using Login = ClientFixture;

class Handlers : public ClientFixture {
protected:
    // Unlike the Login tests, these start with the sample player and its belongings in place, and
    // with the events and bytes of the login already taken.
    Handlers() { logIn(); }

    // Gives null for a GUID that no hero has, which the tests use to see that a hero is gone.
    static ObjectHero* hero(X_GUID guid) { return objectManager().find<ObjectHero>(guid); }
};

TEST_F(Login, AnAccountWithARoleGoesThroughToTheMainPage) {
    connect();
    // The role's GUID, 42, comes back in the answer, so a wrong byte order or a lost id would show
    // in the bytes sent.
    EXPECT_EQ(receive(frameOf(41, "2a 00*7")), "7");
    EXPECT_SENT(frameOf(43, "2a 00*7 00000000"));
    EXPECT_EQ(receive(frameOf(44)), "");
    EXPECT_SENT(frameOf(45, "01000000"));

    // A first number other than 0 stops the login here: no event is raised and no request is
    // queued. The queue is asked directly, since taking bytes would run another tick.
    EXPECT_EQ(receive(frameOf(46, "01000000 ff*8")), "");
    EXPECT_FALSE(network().hasUnsentBytes());

    // With 0 the login completes. The requests that follow are compared as one run of bytes, so
    // their order counts as much as their content.
    EXPECT_EQ(receive(frameOf(46, "00000000 ff*8")), "97 3 120");
    EXPECT_SENT(frameOf(60, "2a 00*7") + frameOf(20, "00000000") + frameOf(20, "01000000") + frameOf(80, "00") +
                frameOf(80, "01") + frameOf(233) + frameOf(121) + frameOf(400) + frameOf(350, "00000000"));
    EXPECT_EQ(game().state(), GameState::MainPage);
}

TEST_F(Login, AnAccountWithoutARoleSeesTheIntroduction) {
    connect();
    // Both all ones and all zeros mean that the account has no role.
    for (const char* role : {"ff*8", "00*8"}) {
        // The first pass has left the logo state, so each pass returns to it and drops the events
        // of doing so. Otherwise the second pass would not start like the first.
        game().SetGameMainProState(GameState::Logo);
        takeEvents();
        EXPECT_EQ(receive(frameOf(41, role)), "97 7");
        EXPECT_FALSE(network().hasUnsentBytes());
        const auto& shown = SceneManger::GetSingleton()->GetCurrentScene()->children();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(dynamic_cast<gameIntroduceLayer*>(&*shown.front()));
    }
}

TEST_F(Login, MessagesAboutThePlayerDoNothingBeforeThereIsOne) {
    connect();
    EXPECT_EQ(receive(frameOf(61, "00*8 40000000 05000000") + frameOf(83, "00 01 00*9") + frameOf(84, "00*6") +
                      frameOf(88, "00*44")),
              "");
    // The first frame has bit 6 of its mask set, for the coins, and carries 5. A handler that
    // stored it without a player would leave 5 here.
    EXPECT_EQ(playerData().coin, 0);
}

TEST_F(Handlers, AGameResultShowsItsTextAndActsOnItsCode) {
    struct Case {
        int code, parameter;
        const char* events;
    };
    // Set beforehand so that the check after the loop can tell that the results have cleared it.
    dataPool().m_bCreateRoleSent = true;
    // The parameter matters only for some codes: 12 picks its text by it, 204 and 207 pass it on
    // as 5 and 6, while 206 reports -1 although it is given 5. The negative code at the end must
    // be ignored without an event.
    for (const Case& c : {Case{120, 0, "86"},
                          {12, 0, "67(Old)"},
                          {12, 1, "67(Update)"},
                          {51, 0, "67(Taken)"},
                          {104, 0, "74"},
                          {204, 5, "121(5)"},
                          {207, 6, "121(6)"},
                          {206, 5, "121(-1)"},
                          {85, kKnightId, ""},
                          {-7, 0, ""}}) {
        GCGameResultPacket result;
        result.code = c.code;
        result.parameter = c.parameter;
        EXPECT_EQ(receive(result), c.events) << "code " << c.code;
    }
    EXPECT_FALSE(dataPool().m_bCreateRoleSent);
    // Code 85 raises no event, so its effect is seen by the sound file that was asked for, that of
    // the hero in its parameter.
    EXPECT_THAT(missing, testing::Contains("knight.mp3"));
}

TEST_F(Handlers, TheServersTimeAndOrdersReachTheirServices) {
    receive(frameOf(2, "00ca9a3b") + frameOf(321, "00000000 01000000 03000000 00*40") +
            frameOf(321, "00000000 02000000 04000000 00*40"));
    // The bytes 00ca9a3b are 1,000,000,000 with the lowest byte first, and the timer adds eight
    // hours. The tick advances no time, so the value can be compared exactly.
    EXPECT_EQ(SystemTimer::GetSingleton()->GetServerTime(), 1'000'000'000 + 8 * 3600);
    // Both orders carry a zone, 3 and then 4, but the second has 2 where the first has 1. The zone
    // staying at 3 shows that only the first was taken.
    EXPECT_EQ(SdkHandler::chargerZone, 3);
}

TEST_F(Handlers, APlayerDetailStoresWhatItCarriesAndAnnouncesItInOrder) {
    GCRetHumanDetailAttrPacket detail;
    // The fields are optional, and the ones set here are the ones that the frame carries. The name
    // needs an empty value first, which is then assigned.
    detail.name.emplace() = "Al";
    detail.level = 1, detail.experience = 3, detail.gem = 5, detail.coin = 6, detail.wood = 7, detail.actionPoints = 8;
    detail.fightHeroes = TeamGuids{kNoGuid, kArcher};
    // The negative countdown has to read back as 0, whereas the sacrifice id of -1 is kept as it
    // is.
    detail.refreshCountdown = -13, detail.freeBearPoints = 16, detail.maxChapter = 2, detail.sacrificeId = -1;
    detail.sacrificeAwards = {1, 2, 3};
    detail.bearPointPurchases = 21, detail.guideGroup = 0;
    detail.goddessHero = X_GUID(25), detail.goddessTableId = kGoddessId;

    EXPECT_EQ(receive(detail), "21 14 19 36 60 84 88 23 64 94(mainpage) 123(3) 4");
    // The highest chapter, 2, makes the client ask for that chapter's levels at once.
    EXPECT_SENT(frameOf(102, "02000000"));
    const PlayerData& player = playerData();
    EXPECT_EQ(player.getName(), "Al");
    EXPECT_THAT(
        (std::array{player.exp, player.gem, player.coin, player.wood, player.actionPoints, player.GetRefreshCountdown(),
                    player.freeBearPoints, player.GetSacrificeID(), player.GetSacrificeAward(2)}),
        testing::ElementsAre(3, 5, 6, 7, 8, 0, 16, -1, 3));
    // The team is sent as GUIDs, with none in the first place, and is resolved to hero objects
    // without closing the gap: the archer stays at index 1.
    EXPECT_EQ(player.GetFightHero()[1], hero(kArcher));
    EXPECT_EQ(hero(X_GUID(25))->GetName(), "Goddess");

    // The guide group and the goddess's table id count only together with the bit before theirs.
    EXPECT_EQ(receive(frameOf(61, "00*8 80004004 09000000 00000000 01000000")), "4");
    // The mask 80004004 is 0x04400080, so bits 7, 22 and 26 are set. Bit 7 brings the wood, 9. The
    // 0 and the 1 behind it belong to bits 22 and 26, which are read but have no effect because
    // bits 21 and 25 are clear.
    EXPECT_EQ(player.wood, 9);
    EXPECT_EQ(player.coin, 6);
    EXPECT_EQ(hero(X_GUID(25))->GetName(), "Goddess");
}

TEST_F(Handlers, AHeroDetailChangesOnlyWhatItCarries) {
    GCHeroDetailAttrPacket detail;
    // No hero has this GUID, so the first message must pass without an event. The same packet is
    // then addressed to the knight, which shows that the GUID alone made the difference.
    detail.hero = X_GUID(77);
    detail.level = 5, detail.bearPoints = 6, detail.status = 1, detail.hit = 17, detail.colorId = 4;
    detail.skills = HeroSkillIds{2, 1};
    detail.equipment = HeroEquipGuids{kNoGuid, kSword};
    EXPECT_EQ(receive(detail), "");

    detail.hero = kKnight;
    EXPECT_EQ(receive(detail), "45 23 14 51 103 4 48 26");
    const ObjectHero& knight = *hero(kKnight);
    // The dodge of 7 is not in the message; it is the knight's earlier value and must survive the
    // update.
    EXPECT_THAT((std::array{knight.GetLevel(), knight.GetBearPoint(), knight.GetHit(), knight.GetDodge(),
                            knight.GetColorId(), knight.GetSkill(0)->GetTableId()}),
                testing::ElementsAre(5, 6, 17, 7, 4, 2));
    // The hero refers to the very item that lies in the bag, not to a copy, so later changes to
    // the item show on both sides.
    EXPECT_EQ(knight.GetEquip(1), bagData().getItem(0, kEquipBag));
}

TEST_F(Handlers, HeroesAreRecruitedAndDismissedAndSlotsOutOfRangeAreIgnored) {
    // Slots decide here, as both GUIDs are ff*8. The first entry moves the hero from offer 0 to
    // slot 2 of the hero list; the second names offer 200 (c8), which does not exist, and is
    // skipped.
    EXPECT_EQ(receive(frameOf(84, "01 00 02000000  ff*8 00 02  ff*8 c8 00")), "4");
    EXPECT_EQ(ownPlayer().getHero(2, kHeroList), hero(kOffered));
    EXPECT_EQ(ownPlayer().getHeroNum(kOffers), 0);

    // The knight is selected before being dismissed, to show that the selection empties itself
    // when its hero goes. Slot 255 in the second entry is out of range and changes nothing, so two
    // of three heroes are left.
    dataPool().m_pSelectHero = hero(kKnight);
    EXPECT_EQ(receive(frameOf(83, "00 02  00 ff*8  ff ff*8")), "");
    EXPECT_EQ(ownPlayer().getHeroNum(kHeroList), 2);
    EXPECT_EQ(dataPool().m_pSelectHero.get(), nullptr);

    EXPECT_EQ(receive(frameOf(88, "01000000 02000000 00*36")), "15");
    EXPECT_EQ(playerData().drawnHeroes[0], 2);
}

TEST_F(Handlers, AnotherPlayersHeroesReplaceThoseShownBefore) {
    EXPECT_EQ(receive(heroList(X_GUID(50), kHeroList, {{X_GUID(51), kKnightId}})), "4 108");
    // The list of a second player replaces the one shown before, and the heroes of the first are
    // destroyed with it. The player's own two heroes are untouched.
    EXPECT_EQ(receive(heroList(X_GUID(60), kHeroList, {{X_GUID(61), kArcherId}})), "4 108");
    EXPECT_EQ(dataPool().m_pOtherPlayer->getHero(0)->GetName(), "Archer");
    EXPECT_EQ(hero(X_GUID(51)), nullptr);
    EXPECT_EQ(ownPlayer().getHeroNum(), 2);

    EXPECT_EQ(receive(heroList(kPlayer, kOffers, {{X_GUID(8), kKnightId}})), "");
}

TEST_F(Handlers, ItemsChangeMoveAndLeave) {
    EXPECT_EQ(receive(frameOf(25, "01 ff*8 1e00 81969800 0000  01 02 00*7 01 03")), "32 51 48 43");
    // The cast to a reference throws if the item is no equipment, so the test cannot go on with a
    // wrong class. The reference is valid only until the sword is removed at the end.
    const auto& sword = dynamic_cast<ItemEquip&>(*bagData().getItem(0, kEquipBag));
    EXPECT_TRUE(sword.isHeroBindEquip(hero(kKnight)));
    EXPECT_TRUE(sword.isEquiped());
    EXPECT_EQ(sword.GetStar(), 3);

    // Slot 3 of the item bag is empty, and an update does not create an item there. The same
    // message for slot 2 finds the books and sets their count to 4.
    EXPECT_EQ(receive(frameOf(25, "00 ff*8 0400 001bb700 0300 04")), "");
    receive(frameOf(25, "00 ff*8 0400 001bb700 0200 04"));
    // A stack is no equipment, whatever the message takes it for.
    receive(frameOf(25, "00 ff*8 1000 81969800 0200 05"));
    // Only the 4 has counted: the message for the empty slot added nothing, and the 5 sent under
    // the sword's table id did not change the stack.
    EXPECT_EQ(bagData().getItemNumByTableId(kBookId), 4);

    EXPECT_EQ(receive(frameOf(23, "01 0000 ff*8 01 0300") + frameOf(24, "01 0300 ff*8 01 0100 ff*8")), "");
    // The move takes the sword from slot 0 to 3 and the swap from 3 to 1. Comparing addresses
    // shows that the object itself travels and is not made anew, so a hero's reference to it stays
    // good.
    EXPECT_EQ(bagData().getItem(1, kEquipBag), &sword);

    // Two slots are cleared, 1 and ffff. The second is out of range and must not keep the first
    // from being handled. After this the sword reference must not be used.
    EXPECT_EQ(receive(frameOf(27, "01 02000000 0100 ff*8 ffff ff*8")), "32 51 48 81 43");
    EXPECT_EQ(objectManager().FindItem(kSword), nullptr);
}

TEST_F(Handlers, AnItemListKeepsOnlyWhatHasAClassAndASlot) {
    GCNewItemListPacket list;
    // The size comes from the message and is far above what a bag may hold, so it has to be
    // limited before any slots are made for it.
    list.containerSize = INT32_MAX;
    // The first entry has a table id but slot -1, the second a slot but a table id without a
    // class. Only the third has both, and its item must end up alone in the bag, without the books
    // that lay there before.
    list.entries = {{{kBookId, 0, X_GUID(20), kNoGuid}, -1},
                    {{5, 0, X_GUID(21), kNoGuid}, 0},
                    {{kBookId, 0, X_GUID(22), kNoGuid}, 2}};
    EXPECT_EQ(receive(list), "40 43 103");
    EXPECT_LE(bagData().GetBagSize(kItemBag), SelfBagData::kMaxBagSize);
    EXPECT_THAT(bagData().getItems(kItemBag), testing::ElementsAre(objectManager().FindItem(X_GUID(22))));
    EXPECT_EQ(objectManager().FindItem(X_GUID(20)), nullptr);
    EXPECT_EQ(objectManager().FindItem(kBooks), nullptr);

    GCItemListNotifyPacket notice;
    notice.entries = {{kSwordId, 1}, {kBookId, 3}};
    EXPECT_EQ(receive(notice), "67(Sword)(Book)");
    EXPECT_EQ(dataPool().m_NewItemTips.at(1).count, 3);
}

TEST_F(Handlers, LevelMessagesMoveTheSelection) {
    CopySceneManager& levels = copySceneManager();
    // Chapters up to 2 are open, so the message about chapter 7 is dropped without an event.
    levels.setPlayerEnableMaxGroup(2);
    EXPECT_EQ(receive(frameOf(103, "07000000 00000000")), "");
    EXPECT_EQ(receive(frameOf(103, "02000000 02000000  15000000 01 03 01  16000000 01 00 00")), "58");
    // The message lists levels 21 (15000000) and 22 (16000000), and the selection goes to the
    // later one.
    EXPECT_EQ(levels.chosenLevel->getId(), 22);

    GCUpdateCopyScenePacket update;
    update.chapter = 1, update.copyScene = 11, update.status = LevelStatus::JustFought, update.stars = 3,
    update.secondAward = 40;
    // The entry with item -1 is left out and the list closes up, so the book becomes award 0
    // although it was sent second.
    update.awardItems = {{-1, 1}, {kBookId, 2}};
    EXPECT_EQ(receive(update), "58");
    EXPECT_EQ(levels.chosenChapter->getId(), 1);
    EXPECT_EQ(levels.chosenLevel.get(), levels.resultLevel.get());
    EXPECT_EQ(levels.resultLevel->getSecondReward(), 40);
    EXPECT_EQ(levels.resultLevel->GetAwardItem(0).value().name, "Book");

    update.chapter = kActivityChapter, update.copyScene = 91;
    receive(update);
    // A level of the activity chapter becomes the result but leaves the player's selection at
    // level 11.
    EXPECT_EQ(levels.resultLevel->getId(), 91);
    EXPECT_EQ(levels.chosenLevel->getId(), 11);

    // With following switched off, a valid message about chapter 2 no longer moves the selection
    // away from chapter 1.
    levels.follow = false;
    receive(frameOf(103, "02000000 00000000"));
    EXPECT_EQ(levels.chosenChapter->getId(), 1);
}

TEST_F(Handlers, EveryChatLineBringsTheNewestNoticeRoundAgain) {
    EXPECT_EQ(receive(frameOf(64, "01000000 02 'hi 00 ff*8 'Al 00*30")), "56");
    // Channel 3 is the notice. It is announced before the chat event, and from then on each
    // further line repeats it, as the next line of talk shows; the first line had no notice to
    // repeat.
    EXPECT_EQ(receive(frameOf(64, "03000000 04 'news 00 ff*8 00*32")), "90(news) 56");
    EXPECT_EQ(receive(frameOf(64, "01000000 02 'yo 00 ff*8 'Bo 00*30")), "90(news) 56");
    EXPECT_EQ(chatData().GetChatMsg(Channel::Talk).senderName, "Bo");
}

TEST_F(Handlers, ARejectedFrameLeavesMailRivalsAndTheFightOnShow) {
    GCMailOpenPacket mail;
    mail.box.mails.emplace_back().title = "Hello";
    GCArenaAskEnterRetPacket arena;
    arena.rivals.emplace_back().name = "Rex";
    GCFightInfoPacket fight;
    fight.report.rounds.emplace_back().attacks.emplace_back().damage = -40;

    EXPECT_EQ(receive(frameOf(120)), "4");
    EXPECT_TRUE(mailData().getNotifyMail());
    EXPECT_EQ(receive(mail), "60 4");
    EXPECT_EQ(receive(arena), "62");
    EXPECT_EQ(receive(fight), "10");
    EXPECT_EQ(game().state(), GameState::Battle);

    // Each of these bodies announces one entry and ends inside it. A mail takes 404 bytes, for
    // example, and only 200 follow. Reading has already begun when the fault is found, so the data
    // on show may be replaced only after a whole message has been read.
    receive(frameOf(122, "00*8 01000000 78*200"));
    receive(frameOf(151, "00*28 01000000 78*100"));
    receive(frameOf(100, "00*9 01000000 00*8 01000000 00*43"));
    EXPECT_EQ(mailData().getMessages().at(0)->getTitle(), "Hello");
    EXPECT_EQ(sportsData().getRivals().at(0)->getName(), "Rex");
    // Steps to the first round, without which there would be no attack to index below. The damage
    // of -40 must still be that of the complete report.
    ASSERT_TRUE(battleData().tickRound());
    EXPECT_EQ(battleData().getRoundAttackData()[0].damage, -40);
}

TEST_F(Handlers, PrizesAreStoredSilentlyForTheFightResult) {
    EXPECT_EQ(receive(frameOf(153, "01000000 02000000") + frameOf(353, "03000000") +
                      frameOf(363, "04000000 05000000 06000000") +
                      frameOf(408, "01000000 07000000 08000000 09000000 0a000000")),
              "");
    // The message carries 1 and then 2, and they are stored the other way round.
    EXPECT_EQ(sportsData().prize, (std::array{2, 1}));
    EXPECT_EQ(woodsData().robPrize, 3);
    EXPECT_EQ(bloodData().prize.awardItemId, 6);
    EXPECT_EQ(quJingData().envoyId, 1);
    // Of the five numbers in the last frame, the first is the envoy and the third and fourth are
    // the prize shown.
    EXPECT_EQ(quJingData().shownPrize, (std::array{8, 9}));
}

TEST_F(Handlers, AListReplacesTheOneBeforeAndAnUpdateChangesIt) {
    // Each list is sent twice with a different id. The sizes of 1 checked below would be 2 if the
    // second list were added to the first.
    for (const std::string id : {"01000000", "02000000"}) {
        EXPECT_EQ(receive(frameOf(211, "00*8 01000000 " + id + " 00*8")), "88(normal)");
        EXPECT_EQ(receive(frameOf(234, "01000000 " + id + " 00*8")), "36");
        EXPECT_EQ(receive(frameOf(251, "01000000 " + id + " 01000000 00*20")), "38");
    }
    EXPECT_EQ(achievementData().getAchieves().size(), 1u);
    EXPECT_EQ(receive(frameOf(212, "02000000 01000000 03000000")), "88");
    ASSERT_EQ(huoDongData().getHuoDongs().size(), 1u);
    EXPECT_EQ(huoDongData().getHuoDongs()[0]->getNum(), 3);

    EXPECT_TRUE(questData().listReceived);
    EXPECT_EQ(receive(frameOf(253, "02000000 01000000 05000000 00*16")), "38");
    // Progress on a known quest does not count as accepting one; the message after it does, and
    // sets the flag.
    EXPECT_FALSE(questData().accepted);
    EXPECT_EQ(receive(frameOf(252, "01000000 02000000 00*20")), "38");
    EXPECT_TRUE(questData().accepted);
    // Quest 2 keeps its progress of 5 and now stands second, behind the quest that was just
    // accepted.
    EXPECT_EQ(questData().getQuests().at(1)->getDoneNum(), 5);
}

TEST_F(Handlers, TheWoodTheTowerAndTheEscortAnnounceTheirPages) {
    game().SetGameMainProState(GameState::MainPage);
    takeEvents();
    const std::pair<Bytes, const char*> cases[] = {
        {frameOf(351, "01000000 00*8 ff*48 ffffff7f 02000000"), "103"},
        {frameOf(352, "00*132 00"), "103(rob)"},
        {frameOf(352, "00*132 01"), "103(Revenge)"},
        {frameOf(352, "00*132 02"), "103"},
        {frameOf(361, "00*20"), "112(0)"},
        {frameOf(362, "00*204"), "111(2)"},
        {frameOf(364, "00*40"), "111(1)"},
        {frameOf(401, "03000000 01000000 04000000"), "118 115"},
        {frameOf(401, "44000000 05000000"), "115 118"},
        {frameOf(403, "02000000  09 00*39 3c000000*8  0a 00*39 3c000000*8"), "115"},
        {frameOf(407, "09 00*7 02000000"), "115"},
    };
    // The cases run in order on the same state, and the checks below rely on what is left at the
    // end.
    for (const auto& [frame, events] : cases) EXPECT_EQ(receive(frame), events);

    // The message gives 7fffffff here. Multiplied by 1,000 in 32 bits it would wrap to -1,000, so
    // a positive value shows that the conversion does not overflow; the 2 beside it becomes 2,000.
    EXPECT_GT(woodsData().own.robCooldown, 0);
    EXPECT_EQ(woodsData().own.protectionTime, 2'000);
    const QuJingData& escort = quJingData();
    // The first escort update sets two bits and brings 1 and 4, the second brings only 5. Values
    // that a mask leaves out must stay, so all three are found together.
    EXPECT_EQ((std::array{escort.envoyId, escort.escortsLeft, escort.robsLeft}), (std::array{1, 4, 5}));
    // Player 9 was in the list with player 10 and was taken out by the last frame, which must
    // leave the other one in place.
    EXPECT_EQ(escort.findPlayerDataByData(X_GUID(9)), nullptr);
    EXPECT_NE(escort.findPlayerDataByData(X_GUID(10)), nullptr);
}

}  // namespace
