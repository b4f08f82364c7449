// Every message against bytes worked out by hand. Client and practice server share the message classes, so a round trip
// alone would hide a mistake that a real server would trip over.
#include <functional>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "server/Common/Frame.h"
#include "server/Common/Packets/AllPackets.h"
#include "tests/support/Hex.h"

namespace {

// One row of the table: a filled message, the bytes it must become, and a way to get an empty
// message of the same class. Rows have to be copyable, since layouts() builds its vector from an
// initializer list, whose elements can only be copied; a unique_ptr in place of the shared_ptr
// would not compile.
struct Layout {
    unsigned id;
    // Written in the notation that hex reads: two digits are a byte, *n repeats the group before
    // it n times, and an apostrophe starts plain text that ends at the next space. The frame
    // header is not part of it.
    std::string body;
    std::shared_ptr<Packet> packet;
    std::function<std::unique_ptr<Packet>()> makeBlank;
};

// T is named by the caller, so a lambda taking auto& can convert to the plain function pointer;
// this works only while the lambdas capture nothing.
template <class T>
Layout layout(unsigned id, std::string body = "", void (*fill)(T&) = nullptr) {
    auto packet = std::make_shared<T>();
    if (fill) fill(*packet);
    return {id, std::move(body), packet, [] { return std::make_unique<T>(); }};
}

// All eight bytes differ, so swapped bytes or a field that starts one byte off show up. Integers
// travel lowest byte first, which is why the text A runs from 01 to 08.
constexpr X_GUID kA{0x0807060504030201};
constexpr X_GUID kB{0xb0};
// The spaces on both sides keep joined pieces apart; without them a text such as 'Al would swallow
// what follows.
const std::string A = " 0102030405060708 ";
const std::string B = " b0 00*7 ";
const std::string NONE = " ff*8 ";

// The gap in the middle shows that an empty place keeps its position. The three places not given
// here are empty as well and make up the ff*24, so a team takes 6 times 8, or 48 bytes.
constexpr TeamGuids kTeam{kA, kNoGuid, kB};
const std::string TEAM = A + NONE + B + " ff*24 ";

constexpr auto kEquipBag = EM_ITEM_CONTAINER_TYPE::EquipBag;
constexpr auto kItemBag = EM_ITEM_CONTAINER_TYPE::ItemBag;
constexpr auto kOffers = EM_HERO_CONTAINER_TYPE::RecruitOffers;

// The int32 values from `first` to `last`, both below 256.
std::string ints(int first, int last) {
    std::ostringstream text;
    // Each value gives two hex digits and three zero bytes: 26 is 1 and 10, so 1a000000. From 256
    // on, value / 16 would print two digits and spoil the pair. When first is above last the text
    // is empty.
    for (int value = first; value <= last; ++value) text << ' ' << std::hex << value / 16 << value % 16 << "000000 ";
    return text.str();
}

// Gives the fields the values first, first + 1 and so on.
template <class... Fields>
void number(int first, Fields&... fields) {
    ((fields = static_cast<Fields>(first++)), ...);
}

QuJingPackData escort() {
    QuJingPackData data{.player = kA, .name = {}, .values = {1, 2, 3, 4, 5, 6, 7, 8}};
    data.name = "Al";
    return data;
}
// An escort takes 72 bytes: 8 for the guid, 32 for the name padded with zeros and 32 for the eight
// values.
const std::string ESCORT = A + "'Al 00*30" + ints(1, 8);

// Sets every optional field, so the mask in front of the values is ffffffff. The values given
// through number are more than filler: each equals the bit of its field in the mask, with the name
// at bit 0 and level at bit 1. The shorter row for this message agrees: coin is number 6 and
// recruitRefreshTimes[2] number 31, and together they give 0x80000040, written 40000080.
void fillHumanDetail(GCRetHumanDetailAttrPacket& p) {
    p.player = kA;
    p.name.emplace() = "Al";
    // Not all of these are four bytes wide: level, stored2 and stored10 take two, which the
    // expected text shows as 0100, 0200 and 0a00.
    number(1, p.level, p.stored2, p.experience, p.stored4, p.gem, p.coin, p.wood, p.actionPoints, p.stored9, p.stored10,
           p.stored11);
    p.fightHeroes = kTeam;
    // The count goes on at 13 because the team holds place 12; the awards and goddessHero likewise
    // take up 20 and 25.
    number(13, p.refreshCountdown, p.freeRefreshes, p.paidRecruits, p.freeBearPoints, p.maxChapter, p.sacrificeId,
           p.sacrificeDamage);
    p.sacrificeAwards = {1, 2, 3};
    number(21, p.bearPointPurchases, p.guideGroup, p.actionPointPurchases, p.stored24);
    p.goddessHero = kB;
    number(26, p.goddessTableId, p.shakeValue, p.actionPointTimer, p.recruitRefreshTimes[0], p.recruitRefreshTimes[1],
           p.recruitRefreshTimes[2]);
}

void fillHeroList(GCNewHeroListPacket& p) {
    p.owner = kB, p.container = kOffers, p.containerSize = 3;
    auto& entry = p.entries.emplace_back();
    HeroAttrData& h = entry.hero;
    h.guid = kA, h.owner = kB, h.skills = {19, 20}, h.equipment = kTeam, entry.slot = 2;
    number(1, h.tableId, h.level, h.experience, h.growRate, h.bearPoints, h.quality, h.colorId, h.status,
           h.physicAttack, h.magicAttack, h.physicDefence, h.magicDefence, h.hp, h.maxHp, h.mp, h.maxMp, h.hit,
           h.dodge);
}

// All 22 optional fields are set, so the mask is 0x3fffff, written ffff3f00. From slot at 2 to
// dodge at 18 the value equals the bit, and skills, equipment and colorId follow as 19, 20 and 21.
// The row with only an empty skill list therefore has the mask 0x80000, and still sends a count of
// zero.
void fillHeroDetail(GCHeroDetailAttrPacket& p) {
    p.owner = kB, p.hero = kA, p.tableId = 9, p.container = kOffers;
    number(2, p.slot, p.level, p.experience, p.growRate, p.bearPoints, p.quality, p.status, p.physicAttack,
           p.magicAttack, p.physicDefence, p.magicDefence, p.hp, p.maxHp, p.mp, p.maxMp, p.hit, p.dodge);
    p.skills = HeroSkillIds{7}, p.equipment = kTeam, p.colorId = 21;
}

// Fills a report one level at a time, from the round to the attack, the skill and its impact. The
// vectors on the way down get a single element each, so the references taken into them stay valid.
void fillFight(GCFightInfoPacket& p) {
    cFightInfo& r = p.report;
    // Only the attackers are given, so the text covers a filled list next to an empty one: the
    // defenders are just a count of zero. Profession takes one byte, the 04 between ints(1, 3) and
    // ints(5, 6).
    r.attackers = {{.guid = kA, .tableId = 1, .quality = 2, .colorId = 3, .profession = 4, .level = 5, .position = 6}};
    r.defendersAreHeroes = true, r.totalDistance = 100, r.result = 1;
    cFightRoundInfo& round = r.rounds.emplace_back();
    cFObjectInfo& s = round.defenders.emplace_back();
    s.guid = kB, s.impacts = {{.impactId = 8, .hpChange = 9, .mpChange = 10}};
    number(1, s.hp, s.maxHp, s.mp, s.maxMp, s.fightDistance, s.attackSpeed, s.reserved);
    cAttackInfo& a = round.attacks.emplace_back();
    a.attacker = kA, a.target = kB;
    // Only kind is written before the skill attacks, as 01000000; the other five, 2 to 6, come
    // after them.
    number(1, a.kind, a.hit, a.critical, a.damage, a.counter, a.counterDamage);
    cSkillAttack& skill = a.skillAttacks.emplace_back();
    skill.skillId = 7, skill.mainTarget = kB, skill.mpCost = 8;
    cImpactInfo& impact = skill.impacts.emplace_back();
    impact.firstValue = 9, impact.impactId = 10, impact.targets = {kB}, impact.extraHits = 3;
    // Each change takes 20 bytes, four values for hp and one for mp. Filling the second of six
    // gives 20 zero bytes, 1 to 5, and 80 zero bytes, so a shifted index would show.
    impact.changes[1] = {.hp = {1, 2, 3, 4}, .mp = 5};
}
const std::string FIGHT = "01000000" + A + ints(1, 3) + "04" + ints(5, 6) +  // attackers
                          "00000000 01 01000000" +                           // no defenders, heroes, 1 round
                          " 00000000 01000000" + B + ints(1, 7) + "01000000" + ints(8, 10) +  // states
                          "01000000" + A + B + "01000000" +                                   // attack
                          " 01000000 07000000" + B + "08000000" +                             // skill
                          " 01000000 09000000 0a000000 01000000" + B + "03000000 09000000" +  // impact
                          " 00*20" + ints(1, 5) + "00*80" +                                   // its changes
                          ints(2, 6) + "64000000 01000000";

void fillMailBox(GCMailOpenPacket& p) {
    p.box.owner = kB;
    Mail& m = p.box.mails.emplace_back();
    // The list's count of 1 and these first two numbers make up ints(1, 3), with RaidReport as 3.
    // Title and text are padded to 64 and 256 bytes, and the 12 zero bytes at the end belong to
    // fields left at their defaults.
    m.index = 2, m.type = MailType::RaidReport, m.opened = 1, m.sender = kA, m.senderName = "Al";
    m.date = 4, m.time = 5, m.title = "Hi", m.text = "Yo", m.value = 6, m.revengeTarget = kB;
}

void fillArena(GCArenaAskEnterRetPacket& p) {
    number(1, p.rank, p.awardId, p.awardSeconds, p.firstCounter, p.freeChallenges, p.thirdCounter, p.cooldownSeconds);
    ArenaMember& m = p.rivals.emplace_back();
    m.guid = kA, m.name = "Al";
    // Of six heroes only the first is set. The other five ids and values stay at ffffffff, hence
    // ff*20, but an unset colour id is 1, hence 01000000*5.
    number(1, m.level, m.rank, m.heroTableIds[0], m.heroValues[0], m.heroColorIds[0], m.winMoney, m.winExperience,
           m.lossMoney, m.lossExperience);
}

// clang-format off
std::vector<Layout> layouts() {
    // Built anew for each caller, so a test may change the packets. An id has several rows where
    // optional fields or the kind of item change what is written.
    return {
        layout<CGHeartBeatPacket>(1),
        layout<GCTimePacket>(2, "78563412", [](auto& p) { p.serverSeconds = 0x12345678; }),
        layout<GCGameResultPacket>(5, "0c000000 feffffff", [](auto& p) { p.code = 12, p.parameter = -2; }),

        layout<CGAskItemListPacket>(20, "01000000", [](auto& p) { p.container = kEquipBag; }),
        layout<GCNewItemListPacket>(21, B + "01 40000000 03000000" +
                " 80969800 01" + A + B + "01 05 0200" + " 001bb700 00" + B + "c8 0300" + " 40548900 00" + A + "0400",
            [](auto& p) {
                p.owner = kB, p.container = kEquipBag, p.containerSize = 64;
                // Beside tableId, bind, guid and slot, an entry holds what its tableId calls for.
                // With 10'000'000 that is owner, equipped and star; with 12'000'000 just the
                // count, c8 for 200; with 9'000'000 nothing more, so the owner and count set for
                // it do not appear in the bytes.
                p.entries = {{{.tableId = 10'000'000, .bind = 1, .guid = kA, .owner = kB, .equipped = 1, .star = 5}, 2},
                             {{.tableId = 12'000'000, .guid = kB, .owner = kA, .count = 200}, 3},
                             {{.tableId = 9'000'000, .guid = kA, .owner = kA, .count = 1}, 4}};
            }),
        layout<CGMoveItemPacket>(22, "01 0200" + A + "ff ffff" + NONE + B,
            [](auto& p) { p.first = {kEquipBag, 2}, p.firstItem = kA, p.secondItem = kB; }),
        layout<GCItemPosChangePacket>(23, "01 0200" + A + "00 0300",
            [](auto& p) { p.first = {kEquipBag, 2}, p.firstItem = kA, p.second = {kItemBag, 3}; }),
        layout<GCSwapItemPacket>(24, "01 0200" + A + "00 0300" + B,
            [](auto& p) { p.first = {kEquipBag, 2}, p.firstItem = kA, p.second = {kItemBag, 3}, p.secondItem = kB; }),
        layout<GCItemInfoPacket>(25, "01" + A + "1e00 80969800 0200 07" + B + "08 09", [](auto& p) {
            p.container = kEquipBag, p.item = kA, p.tableId = 10'000'000, p.slot = 2, p.owner = kB;
            // Gives 7, 8 and 9 around the owner. The mask 1e00 is bits 1 to 4: bind, owner,
            // equipped and star. For tableId 12'000'000 bit 2 stands for the count instead, as the
            // row with the mask 0400 shows.
            number(7, p.bind, p.equipped, p.star);
        }),
        layout<GCItemInfoPacket>(25, "00" + A + "1000 80969800 ffff 03",
            [](auto& p) { p.item = kA, p.tableId = 10'000'000, p.star = 3; }),
        layout<GCItemInfoPacket>(25, "00" + A + "0400 001bb700 ffff 63",
            [](auto& p) { p.item = kA, p.tableId = 12'000'000, p.count = 99; }),
        layout<CGDropItemPacket>(26, "ff ffff" + NONE),
        layout<GCItemDeletePacket>(27, "01 01000000 0200" + A,
            [](auto& p) { p.container = kEquipBag, p.entries = {{2, kA}}; }),
        layout<CGUseItemPacket>(28, "ff 01000000 02000000" + A + "03000000" + B,
            [](auto& p) { p.entries = {{.slot = 2, .item = kA, .number = 3}}, p.targetHero = kB; }),
        layout<GCItemListNotifyPacket>(29, ints(1, 3), [](auto& p) { p.entries = {{.tableId = 2, .number = 3}}; }),

        layout<CGAskRolelistPacket>(40, "'me 00*38 00000000 07000000 00*56 '1.0.4 00*59",
            [](auto& p) { p.userId = "me", p.reserved = 0, p.serverId = 7, p.clientVersion = "1.0.4"; }),
        layout<GCRetRolelistPacket>(41, A, [](auto& p) { p.role = kA; }),
        layout<CGCreateRolePacket>(42, "'me 00*38 ffffffff 78*32 07000000",
            [](auto& p) { p.userId = "me", p.name = std::string(33, 'x'), p.choice = 7; }),
        layout<CGAskUserDataPacket>(43, A + "00000000", [](auto& p) { p.role = kA; }),
        layout<GCRetUserDataReadyPacket>(44),
        layout<CGAskEnterScenePacket>(45, "01000000", [](auto& p) { p.scene = 1; }),
        layout<GCRetEnterScenePacket>(46, "00000000" + NONE, [](auto& p) { p.result = EM_ENTER_SCENE_SUCCESS; }),

        layout<CGAskHumanDetailAttrPacket>(60, A, [](auto& p) { p.player = kA; }),
        layout<GCRetHumanDetailAttrPacket>(61, A + "ffffffff 'Al 00*30 0100 0200" + ints(3, 9) + "0a00" + ints(11, 11) +
            TEAM + ints(13, 19) + ints(1, 3) + ints(21, 24) + B + ints(26, 31), fillHumanDetail),
        layout<GCRetHumanDetailAttrPacket>(61, NONE + "40000080 05000000 06000000",
            [](auto& p) { p.coin = 5, p.recruitRefreshTimes[2] = 6; }),
        layout<CGSetMatrixObjectPacket>(62, "01000000 04000000" + A, [](auto& p) { p.entries = {{4, kA}}; }),
        layout<CGChatPacket>(63, "01000000 05 'hello 00" + NONE,
            [](auto& p) { p.type = ENUM_CHAT_TYPE::World, p.SetContent("hello"); }),
        layout<GCChatPacket>(64, "03000000 02 'hi 01 0708" + A + "'Al 00*30", [](auto& p) {
            p.type = ENUM_CHAT_TYPE::Notice, p.SetContent("hi"), p.pairs.push_back({7, 8});
            p.sender = kA, p.senderName = "Al";
        }),
        layout<CGBuyShopItemPacket>(65, ints(2, 4),
            [](auto& p) { p.shop = EM_SHOP_IDTYPE::WoodShop, p.tableId = 3, p.number = 4; }),
        layout<CGEquipManufacturePacket>(66, "ffffffff"),
        layout<CGAskSkillLevelUpPacket>(67, A + ints(1, 2) + B + B,
            [](auto& p) { p.hero = kA, p.skill = 1, p.materials = {kB, kB}; }),
        layout<CGSacrificePacket>(68, ints(1, 2),
            [](auto& p) { p.operation = EM_SACRIFICE_OPER_TYPE::Sacrifice, p.altarId = 2; }),
        layout<CGSellItemPacket>(69, "01 01000000 02000000" + A + "01000000",
            [](auto& p) { p.container = kEquipBag, p.entries = {{2, kA, 1}}; }),
        layout<CGRockHeroPacket>(70, "ff000000", [](auto& p) { p.shakeCount = 255; }),
        layout<CGGetGiftpackCardPacket>(71, "01000000 'GIFT 00*28 ffffffff", [](auto& p) { p.value = 1, p.code = "GIFT"; }),

        layout<CGAskHeroListPacket>(80, "01", [](auto& p) { p.container = kOffers; }),
        layout<GCNewHeroListPacket>(81, B + "01 03000000 01" + A + B + ints(1, 18) + "02000000" + ints(19, 20) + TEAM + "0200",
            fillHeroList),
        layout<GCHeroDetailAttrPacket>(82, B + A + "ffff3f00 09000000 01" + ints(2, 18) + "01000000 07000000" + TEAM +
            "15000000", fillHeroDetail),
        layout<GCHeroDetailAttrPacket>(82, NONE + NONE + "00000800 00000000", [](auto& p) { p.skills.emplace(); }),
        layout<GCHeroDeletePacket>(83, "01 01 02" + A, [](auto& p) { p.container = kOffers, p.entries = {{2, kA}}; }),
        layout<GCHeroPosChangePacket>(84, "01 00 01000000" + A + "02 03",
            [](auto& p) { p.firstContainer = kOffers, p.entries = {{.hero = kA, .firstSlot = 2, .secondSlot = 3}}; }),
        layout<CGRecruitHeroPacket>(85, "00000000", [](auto& p) { p.hero = kA; }),
        layout<CGRecruitHeroPacket>(85, "02000000 01000000" + A,
            [](auto& p) { p.operation = EM_RECRUIT_HERO_TYPE::Recruit, p.slot = 1, p.hero = kA; }),
        layout<CGImproveHeroPacket>(86, "03000000" + A, [](auto& p) { p.slot = 3, p.hero = kA; }),
        layout<CGDistribHeroBearpointPacket>(87, ints(1, 2) + A + "03000000",
            [](auto& p) { p.entries = {{.slot = 2, .hero = kA, .points = 3}}; }),
        layout<CGDrawHeroPacket>(88, ints(1, 2) + "00*36", [](auto& p) { p.mode = EM_RECRUIT_TYPE{1}, p.heroTableIds[0] = 2; }),

        layout<GCFightInfoPacket>(100, FIGHT, fillFight),
        layout<CGAskFightPacket>(101, "ffffffff 01" + A, [](auto& p) { p.mode = 1, p.opponent = kA; }),
        layout<CGAskCopySceneListPacket>(102, "e8030000", [](auto& p) { p.chapter = 1000; }),
        layout<GCRetCopySceneListPacket>(103, "07000000 01000000 02000000 03 04 05",
            [](auto& p) { p.chapter = 7, p.entries = {{.copyScene = 2, .status = LevelStatus{3}, .stars = 4, .challenges = 5}}; }),
        layout<GCUpdateCopyScenePacket>(104, ints(1, 2) + "03 04 05" + ints(6, 7) + ints(1, 3), [](auto& p) {
            number(1, p.copyScene, p.chapter, p.status, p.stars, p.challenges, p.firstAward, p.secondAward);
            p.awardItems = {{2, 3}};
        }),

        layout<GCMailNotifyPacket>(120),
        layout<CGMailAskOpenPacket>(121),
        layout<GCMailOpenPacket>(122, B + ints(1, 3) + "01000000" + A + "'Al 00*30" + ints(4, 5) +
            "'Hi 00*62 'Yo 00*254 06000000" + B + "00*12", fillMailBox),
        layout<CGMailReadPacket>(123, "05000000", [](auto& p) { p.index = 5; }),
        layout<CGMailWritePacket>(124, A + "'Hi 00*62 'Yo 00*254", [](auto& p) { p.receiver = kA, p.title = "Hi", p.text = "Yo"; }),
        layout<CGMailDelPacket>(125, "05000000", [](auto& p) { p.index = 5; }),
        layout<CGMailReadAllPacket>(126, "01000000", [](auto& p) { p.kind = EM_TYPE_MAIL_CONTENT::Fight; }),
        layout<CGMailDelAllPacket>(127, "02000000", [](auto& p) { p.kind = EM_TYPE_MAIL_CONTENT::Friends; }),

        layout<CGArenaAskEnterPacket>(150),
        layout<GCArenaAskEnterRetPacket>(151, ints(1, 7) + "01000000" + A + "'Al 00*30" + ints(1, 3) +
            "ff*20 04000000 ff*20 05000000 01000000*5" + ints(6, 9) + "00000000", fillArena),
        layout<CGArenaChallengePacket>(152, A, [](auto& p) { p.opponent = kA; }),
        layout<GCArenaChallengePrizePacket>(153, ints(1, 2), [](auto& p) { number(1, p.firstValue, p.secondValue); }),
        layout<CGArenaAskDetailPacket>(154, A, [](auto& p) { p.player = kA; }),

        layout<CGBuyActionPointPacket>(180),
        layout<CGExchangeStonePacket>(181, "05000000", [](auto& p) { p.exchangeId = 5; }),
        layout<CGAskHuoDongListPacket>(210),
        layout<GCHuoDongListPacket>(211, "00*8" + ints(1, 4), [](auto& p) { p.entries = {{.id = 2, .state = ActivityState{3}, .useCount = 4}}; }),
        layout<GCHuoDongStateChangePacket>(212, ints(1, 3), [](auto& p) { p.activity = {1, ActivityState::Over, 3}; }),
        layout<CGEatCheesePacket>(230, "03000000", [](auto& p) { p.activityId = 3; }),
        layout<CGRefreshCopyScenePacket>(231, "04000000", [](auto& p) { p.activityId = 4; }),
        layout<CGBuyBearPointPacket>(232, "02000000", [](auto& p) { p.tier = 2; }),
        layout<CGAskAchievementPacket>(233),
        layout<GCRetAchievementPacket>(234, ints(1, 4), [](auto& p) { p.entries = {{.id = 2, .state = AchievementState{3}, .progress = 4}}; }),
        layout<CGGetAchievementAwardPacket>(235, "05000000", [](auto& p) { p.achievementId = 5; }),
        layout<CGFreshGuidePacket>(236, "05000000", [](auto& p) { p.guideGroup = 5; }),

        layout<CGAskMissionListPacket>(250),
        layout<GCMissionListPacket>(251, ints(1, 8),
            [](auto& p) { p.missions = {{.id = 2, .state = MissionState{3}, .doneCount = 4, .stored = {5, 6, 7, 8}}}; }),
        layout<GCAcceptMissionPacket>(252, ints(1, 3) + "00*16", [](auto& p) { p.mission = {1, MissionState{2}, 3}; }),
        layout<GCUpdateMissionPacket>(253, ints(1, 3) + "00*16", [](auto& p) { p.mission = {1, MissionState{2}, 3}; }),
        layout<CGSubmitMissionPacket>(254, "05000000", [](auto& p) { p.missionId = 5; }),

        layout<CGAskChargePacket>(320, "05000000", [](auto& p) { p.chargeId = 5; }),
        layout<GCRetChargePacket>(321, ints(1, 3) + "'no7 00*37",
            [](auto& p) { number(1, p.purchaseValue, p.chargeId, p.zone), p.order = "no7"; }),

        layout<CGWoodAskPacket>(350, "06000000", [](auto& p) { p.request = WoodRequest::Revenge, p.mailIndex = 6; }),
        layout<CGWoodAskPacket>(350, ints(5, 6), [](auto& p) { p.request = WoodRequest::FindRevengeTarget, p.mailIndex = 6; }),
        layout<GCWoodRetEnterPacket>(351, ints(1, 3) + TEAM + ints(4, 5), [](auto& p) {
            number(1, p.wood.level, p.wood.upgradeSeconds, p.wood.storedWood, p.robCooldownSeconds, p.protectionSeconds);
            p.wood.defenders = kTeam;
        }),
        layout<GCWoodRetRobObjPacket>(352, "'Al 00*30" + ints(1, 10) + "ffffffff0100000000000000*5 01", [](auto& p) {
            cRobWoodData& t = p.target;
            // Fills just the first of six defenders. Each of the other five is sent as a tableId
            // of ffffffff, a quality of 1 and a level of 0, the twelve bytes repeated five times.
            number(1, t.level, t.wood, t.rematchCost, t.stored[0], t.stored[1], t.shownPair[0], t.shownPair[1],
                   t.defenders[0].tableId, t.defenders[0].quality, t.defenders[0].level);
            t.name = "Al", p.kind = GCWoodRetRobObjPacket::Kind::Revenge;
        }),
        layout<GCWoodRobPrizePacket>(353, "05000000", [](auto& p) { p.wood = 5; }),
        layout<CGWoodSetMatrixPacket>(354, TEAM, [](auto& p) { p.heroes = kTeam; }),

        layout<CGStairAskPacket>(360, "03000000 02000000 00000000", [](auto& p) { p.request = StairRequest::TakeBuffer, p.value = 2; }),
        layout<GCStairRetEnterPacket>(361, ints(1, 5), [](auto& p) { p.enterInfo = {1, 2, 3, 4, 5}; }),
        layout<GCStairMonsterGroupPacket>(362, ints(1, 21) + "ff*24 00*24 ff*32 00*24 ff*8" + ints(22, 23), [](auto& p) {
            p.floorInfo = {1, 2, 3, 4, 5, 6, 7}, p.recordInfo = {22, 23};
            // The group takes 14 values, 8 to 21, after the seven of floorInfo. Two unset groups
            // follow, with ids and awards as ff and marks as 00; the award of one and the ids of
            // the next run together as ff*32. recordInfo comes last of all.
            p.groups[0] = {.monsterIds = {8, 9, 10, 11, 12, 13}, .monsterMarks = {14, 15, 16, 17, 18, 19},
                           .awardKind = 20, .awardItemId = 21};
        }),
        layout<GCStairPrizePacket>(363, ints(1, 3), [](auto& p) { number(1, p.firstValue, p.secondValue, p.awardItemId); }),
        layout<GCStairPlusPacket>(364, ints(1, 10),
            [](auto& p) { p.bufferMode = 1, p.bufferPrice = {2, 3, 4}, p.bufferGain = {5, 6, 7}, p.floorInfo = {8, 9, 10}; }),

        layout<CGAskQuJingDataPacket>(400),
        layout<GCRetQuJingDataPacket>(401, "7f000000" + ints(1, 4) + TEAM + ints(5, 10), [](auto& p) {
            number(1, p.envoyId, p.escortsLeft, p.robsLeft, p.fourthCounter);
            // The mask 7f has seven bits but only six values follow: resetStoredValue is sent as
            // its bit alone.
            p.team = kTeam, p.wantedHeroIds = {5, 6, 7, 8, 9, 10}, p.resetStoredValue.emplace();
        }),
        layout<CGOpenQuJingUIPacket>(402),
        layout<GCOpenQuJingUIPacket>(403, "01000000" + ESCORT, [](auto& p) { p.escorts = {escort()}; }),
        layout<CGRefreshQuJingShiZhePacket>(404),
        layout<CGQuJingSetMatrixPacket>(405, TEAM, [](auto& p) { p.heroes = kTeam; }),
        layout<CGQuJingHuSongPacket>(406),
        layout<GCQuJingHuSongBroadPacket>(407, B + "01000000" + ESCORT,
            [](auto& p) { p.player = kB, p.operation = GCQuJingHuSongBroadPacket::Operation::Update, p.escort = escort(); }),
        layout<GCQuJingHuSongBroadPacket>(407, B + "02000000",
            [](auto& p) { p.player = kB, p.operation = GCQuJingHuSongBroadPacket::Operation::Remove; }),
        layout<GCQuJingPrizePacket>(408, ints(1, 5),
            [](auto& p) { number(1, p.envoyId, p.prizeValue, p.shownPrize[0], p.shownPrize[1], p.prize); }),
        layout<CGQuJingRobPacket>(409, A, [](auto& p) { p.escort = kA; }),
        layout<CGQuJingSpeedUpPacket>(410, "07", [](auto& p) { p.value = 7; }),
        layout<CGRefreshQuJingTangSengPacket>(411),
    };
}
// clang-format on

TEST(Layout, EveryMessageIsWrittenAndReadAsWorkedOutByHand) {
    // A set, because several rows can share an id and each message should count once.
    std::set<unsigned> ids;
    for (const Layout& expected : layouts()) {
        SCOPED_TRACE("id " + std::to_string(expected.id));
        const Bytes frame = frameOf(expected.id, expected.body);
        EXPECT_EQ(encodeFrame(*expected.packet), frame);

        // Reading is checked by writing the result again, which relies on the writer having been
        // compared with the hand-made bytes just before. A field that the message does not send,
        // such as the owner of an item 9'000'000, can not be checked this way.
        const auto received = expected.makeBlank();
        EXPECT_EQ(decodeBody(hex(expected.body), *received).fault, "");
        EXPECT_EQ(encodeFrame(*received), frame);
        ids.insert(expected.id);
    }
    // 134 messages, of which 34 never travel between client and game server.
    EXPECT_EQ(ids.size(), 100u);
}

TEST(Layout, ABodyCutShortOrPaddedIsRejected) {
    for (const Layout& expected : layouts()) {
        SCOPED_TRACE("id " + std::to_string(expected.id));
        const Bytes body = hex(expected.body);
        // One byte too many must fail even for a message with an empty body, where the loop below
        // has nothing to cut.
        EXPECT_FALSE(decodeBody(body + Bytes{0}, *expected.makeBlank()));
        // Tries each length from zero to one short of the whole: a body of four bytes is cut to 0,
        // 1, 2 and 3.
        for (auto end = body.begin(); end != body.end(); ++end) {
            // An assertion ends the test at the first length wrongly accepted, instead of adding
            // one report for each further length.
            ASSERT_FALSE(decodeBody(Bytes(body.begin(), end), *expected.makeBlank())) << end - body.begin() << " bytes";
        }
    }
}

TEST(Layout, CleanUpLeavesNothingOfTheLastMessage) {
    for (const Layout& expected : layouts()) {
        // Works on a filled message, so anything CleanUp forgets, such as a set mask bit or a list
        // element, shows in the frame.
        expected.packet->CleanUp();
        EXPECT_EQ(encodeFrame(*expected.packet), encodeFrame(*expected.makeBlank())) << "id " << expected.id;
    }
}

}  // namespace
