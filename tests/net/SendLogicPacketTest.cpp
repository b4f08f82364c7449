/*
 * Calls request senders as a logged-in client would and compares the queued bytes with
 * hand-written frames. A sender returns true when its frame was queued and false when it refused,
 * so each test looks at the return value and at the network together. The fixture supplies the
 * session, the objects and the event log. Some tests go on to check the state that a request
 * leaves behind, which makes the order of calls within them part of the test.
 */
#include "data/activity/HuoDong.h"
#include "data/item/ItemEquip.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectManager.h"
#include "data/object/PlayerData.h"
#include "data/progress/CopySceneManager.h"
#include "data/session/LoginData.h"
#include "net/SendLogicPacket.h"
#include "tests/net/ClientFixture.h"

namespace {

using namespace sample;
using Send = SendLogicPacket;

// Ids go out as eight bytes, lowest first, so GODDESS is 0x19, the X_GUID(25) that a later test
// creates. The spaces at both ends let these pieces be joined to their neighbours with a plain +.
const std::string KNIGHT = " 02 00*7 ", ARCHER = " 03 00*7 ", GODDESS = " 19 00*7 ";
// NONE is what kNoGuid looks like in a frame, for instance where a chat line has no receiver.
const std::string SWORD = " 05 00*7 ", BOOKS = " 07 00*7 ", NONE = " ff*8 ";

class Senders : public ClientFixture {
protected:
    Senders() {
        logIn();
        knight = objectManager().find<ObjectHero>(kKnight);
        archer = objectManager().find<ObjectHero>(kArcher);
        sword = objectManager().FindItem(kSword);
        relic = objectManager().FindItem(kRelic);
        books = objectManager().FindItem(kBooks);
    }

    // The sender has already run when this is entered, as it is evaluated as an argument. The
    // bytes are compared only if it accepted, so a refusal gives one clear failure instead of a
    // second one about missing bytes.
    void expectFrame(bool queued, unsigned id, const std::string& body = "") {
        EXPECT_TRUE(queued) << "id " << id;
        if (queued) {
            EXPECT_SENT(frameOf(id, body)) << "id " << id;
        }
    }

    ObjectHero* knight;
    ObjectHero* archer;
    Item* sword;
    Item* relic;
    Item* books;
};

TEST_F(Senders, PlainRequestsCarryTheirArguments) {
    const TeamGuids team{kNoGuid, kKnight};
    // 8 + 8 + 32 bytes make six places of eight: the empty first one, the knight, and four that
    // were not given and go out as ff.
    const std::string teamBytes = NONE + KNIGHT + "ff*32";
    expectFrame(Send::HeartBeat(), 1);
    // The item is named here by the number 10000001 (0x00989681, lowest byte first), not by its id
    // 5.
    expectFrame(Send::BuyItem(EM_SHOP_IDTYPE::WoodShop, sword, 3), 65, "02000000 81969800 03000000");
    expectFrame(Send::EquipMaker(objectManager().FindFakeItem(kBladeId)), 66, "09000000");
    // The relic gives -1 and is still sent. EquipMakerFrom, in contrast, refuses the same relic.
    expectFrame(Send::EquipMaker(relic), 66, "ffffffff");
    expectFrame(Send::SarificeOper(EM_SACRIFICE_OPER_TYPE::Sacrifice, 2), 68, "01000000 02000000");
    // Only the low byte of the argument survives, then widened to four bytes: 300 is 0x12c, which
    // leaves 0x2c.
    expectFrame(Send::RockHer(300), 70, "2c000000");
    expectFrame(Send::RecruitHero(EM_RECRUIT_HERO_TYPE::Refresh), 85, "00000000");
    // With a hero, a count of 1 and the id follow the kind. Without one, as in the call before,
    // the body ends after the kind.
    expectFrame(Send::RecruitHero(EM_RECRUIT_HERO_TYPE::Recruit, archer), 85, "02000000 01000000" + ARCHER);
    expectFrame(Send::ImproveHero(archer), 86, "01000000" + ARCHER);
    expectFrame(Send::ReadMailByIndex(4), 123, "04000000");
    expectFrame(Send::DeleteMailByIndex(4), 125, "04000000");
    expectFrame(Send::OpenMailAll(EM_TYPE_MAIL_CONTENT::Fight), 126, "01000000");
    expectFrame(Send::DelMailAll(EM_TYPE_MAIL_CONTENT::Friends), 127, "02000000");
    expectFrame(Send::EnterArena(), 150);
    expectFrame(Send::AskArenaDetail(kKnight), 154, KNIGHT);
    expectFrame(Send::BuyActionPoint(), 180);
    expectFrame(Send::ExChange(4), 181, "04000000");
    expectFrame(Send::BuyBearPoint(4), 232, "04000000");
    expectFrame(Send::RequestAchievement(4), 235, "04000000");
    expectFrame(Send::ClickGuideTip(4), 236, "04000000");
    expectFrame(Send::SubmitQuest(4), 254, "04000000");
    expectFrame(Send::Charge(4), 320, "04000000");
    expectFrame(Send::AskMessageRevengeWood(4), 350, "05000000 04000000");
    expectFrame(Send::SetWoodMatrixHeros(team), 354, teamBytes);
    // The Stair requests share one message id and a body of three numbers: the operation from 0 to
    // 4, its argument, and a zero.
    expectFrame(Send::StairEnterPacket(), 360, "00*12");
    expectFrame(Send::StairStartPacket(), 360, "01000000 00*8");
    expectFrame(Send::StairMonsterPacket(1), 360, "02000000 01000000 00000000");
    expectFrame(Send::StairAddBufferPacket(2), 360, "03000000 02000000 00000000");
    expectFrame(Send::StairShowMonsterPacket(1), 360, "04000000 01000000 00000000");
    expectFrame(Send::OpenQuJingUi(), 402);
    expectFrame(Send::QuJingRefreshShiZhe(false), 404);
    expectFrame(Send::QuJingSetMatrixt(team), 405, teamBytes);
    expectFrame(Send::QuJingHuSong(), 406);
    expectFrame(Send::QuJingRob(kKnight), 409, KNIGHT);
    // The body is the low byte of the second argument alone, 0x02 from 0x102. The id passed first
    // is not sent.
    expectFrame(Send::QuJingSpeedUp(kKnight, 0x102), 410, "02");
    expectFrame(Send::QuJingRefreshShiZhe(true), 411);
    EXPECT_EQ(dataPool().m_FightKind, FightKind::Escort);
}

TEST_F(Senders, NothingIsSentWithoutASubject) {
    const HuoDong unknown(14, ActivityState::Running, 0);
    // The braces run the senders from left to right and keep each result, so one that wrongly
    // sends also shows up in the check for unsent bytes below.
    EXPECT_THAT(
        (std::array{Send::ImproveHero(nullptr), Send::UseItem(nullptr), Send::UseItem({}, {}, nullptr),
                    Send::DistribHeroBearpoint({}, {}), Send::BuyItem(EM_SHOP_IDTYPE::WoodShop, sword, 0),
                    Send::EquipMaker(nullptr), Send::EquipMakerFrom(relic), Send::SkillUpgrade(nullptr, 1, {}, {}),
                    Send::SaleEquip({}), Send::SetGoddessMatrix(), Send::GetGiftPackCard(1, ""),
                    Send::EnjoyHuoDong(&unknown), Send::askHeros(EM_HERO_CONTAINER_TYPE{2}),
                    Send::askPacket(EM_ITEM_CONTAINER_TYPE::None), Send::Chat(ENUM_CHAT_TYPE::World, "")}),
        testing::Each(false));
    EXPECT_FALSE(network().hasUnsentBytes());
    // Of all these refusals only one raises an event; the others are silent.
    EXPECT_EQ(takeEvents(), "67(Mute)");
}

TEST_F(Senders, ListsSkipWhatDoesNotCountAndStopAtTheirCapacity) {
    // After the flag byte and the count, an entry is a number (2 for the books, 0 for the sword),
    // the item id and the amount. The receiving hero comes last, NONE if not given.
    expectFrame(Send::UseItem(books), 28, "00 01000000 02000000" + BOOKS + "01000000" + NONE);
    // A null item is dropped together with its amount, so the books keep their 3 and do not slide
    // onto the 2.
    expectFrame(Send::UseItem({sword, nullptr, books}, {1, 2, 3}, knight), 28,
                "00 02000000 00000000" + SWORD + "01000000 02000000" + BOOKS + "03000000" + KNIGHT);
    // An empty list is allowed when there is a hero, and the flag byte turns to 1. Without a hero
    // the same call is refused.
    expectFrame(Send::UseItem({}, {}, knight), 28, "01 00000000" + KNIGHT);
    expectFrame(Send::SaleEquip({relic, sword, nullptr}), 69, "01 01000000 00000000" + SWORD + "01000000");
    // 600 items are cut to 512 (0x200), and the count tells the shortened number. Each entry takes
    // 16 bytes: 4 + 8 + 4.
    expectFrame(Send::SaleEquip(std::vector(600, sword)), 69, "01 00020000 00000000050000000000000001000000*512");
    // The knight's 0 points and the null hero with 5 are skipped. The last knight has no partner
    // in the shorter list, so only the archer remains.
    expectFrame(Send::DistribHeroBearpoint({knight, archer, nullptr, knight}, {0, 4, 5}), 87,
                "01000000 01000000" + ARCHER + "04000000");
    // An amount becomes repeated ids. The sword takes one place and the books want seven, but the
    // list holds five, so four fit.
    expectFrame(Send::SkillUpgrade(knight, 1, {sword, nullptr, books}, {1, 1, 7}), 67,
                KNIGHT + "01000000 05000000" + SWORD + BOOKS + BOOKS + BOOKS + BOOKS);
}

TEST_F(Senders, TheGoddessTakesTheFirstEmptySlotOnce) {
    expectFrame(Send::SetMatrixHeros({}), 62, "00000000");

    // From here on there is a goddess to add; the empty team above went out without one.
    playerData().goddessHero = X_GUID(25);
    ObjectHero* goddess = objectManager().create<ObjectHero>(X_GUID(25));
    // Each entry carries its slot number. The null at index 1 is the first gap, so the goddess
    // gets slot 1 though she is written last.
    expectFrame(Send::SetMatrixHeros({knight, nullptr, archer}), 62,
                "03000000 00000000" + KNIGHT + "02000000" + ARCHER + "01000000" + GODDESS);
    // She already stands in slot 1, so the gap at slot 0 is left empty and she is not added again.
    expectFrame(Send::SetMatrixHeros({nullptr, goddess}), 62, "01000000 01000000" + GODDESS);

    playerData().SetFightHero({kKnight});
    expectFrame(Send::SetGoddessMatrix(), 62, "02000000 00000000" + KNIGHT + "01000000" + GODDESS);
}

TEST_F(Senders, TextsAreCutBetweenCharactersAndChatIsMasked) {
    // The euro sign takes three bytes in UTF-8 (e2 82 ac), so the number of letters decides
    // whether a limit falls inside it.
    const auto endingInEuro = [](std::size_t letters) { return std::string(letters, 'x') + "€"; };
    expectFrame(Send::Chat(ENUM_CHAT_TYPE::World, "darn!"), 63, "01000000 05 '****! 00" + NONE);
    expectFrame(Send::Chat(ENUM_CHAT_TYPE::World, std::string(200, 'x')), 63, "01000000 7f 78*127 00" + NONE);
    // 125 + 3 bytes would pass the limit of 127, so the whole sign goes and the length byte says
    // 125 (7d).
    expectFrame(Send::Chat(ENUM_CHAT_TYPE::Private, endingInEuro(125), kKnight), 63, "02000000 7d 78*125 00" + KNIGHT);
    // The title field has 64 bytes: 62 letters, then two zeros as the sign does not fit. The text
    // is exactly 253 + 3 = 256 bytes, so it stays whole and has no closing zero.
    expectFrame(Send::WriteMail(kKnight, endingInEuro(62), endingInEuro(253)), 124,
                KNIGHT + "78*62 0000 78*253 e282ac");
    expectFrame(Send::GetGiftPackCard(1, std::string(40, 'x')), 71, "01000000 78*31 00 ffffffff");

    loginData().setLoginName(endingInEuro(31));
    ASSERT_TRUE(Send::CreateRole(7));
    // 7 bytes of header and 80 of body. The comparison starts 40 bytes into the body and covers 4
    // + 32 + 4: a zero, the name cut to 31 letters with its closing zero, and the argument 7.
    const Bytes role = takeSent(7 + 80);
    EXPECT_EQ(Bytes(role.begin() + 7 + 40, role.end()), hex("00000000 78*31 00 07000000"));
}

TEST_F(Senders, AFightIsRememberedOnlyWhenItsRequestIsQueued) {
    CopySceneManager& levels = copySceneManager();
    expectFrame(Send::Battle(kNoGuid, true, 11), 101, "0b000000 00" + NONE);
    // Refused right after the first battle, so level 12 must not replace the remembered 11.
    EXPECT_FALSE(Send::Battle(kNoGuid, true, 12));
    EXPECT_EQ(levels.fightLevelId, 11);

    expectFrame(Send::ChallengeArena(kKnight), 152, KNIGHT);
    EXPECT_EQ(levels.fightLevelId, -1);

    const HuoDong meal(3, ActivityState::Running, 0), tower(4, ActivityState::Running, 0);
    expectFrame(Send::EnjoyHuoDong(&meal), 230, "03000000");
    expectFrame(Send::EnjoyHuoDong(&tower), 231, "04000000");
    // Had this refused challenge been remembered, the level would be -1 again, as after the
    // accepted one above.
    EXPECT_FALSE(Send::ChallengeArena(kKnight));
    EXPECT_EQ(levels.fightLevelId, 91);
    EXPECT_EQ(levels.chosenLevel->getId(), 91);
}

TEST_F(Senders, TheEndOfARobberyAsksForTheEscortsAgain) {
    expectFrame(Send::QuJingRob(kKnight), 409, KNIGHT);
    game().EndBattle(true);
    // Ending the fight must raise these two events and queue message 402, the one OpenQuJingUi
    // sends.
    EXPECT_EQ(takeEvents(), "87(5) 114");
    EXPECT_SENT(frameOf(402));
}

TEST_F(Senders, ListsThatAreHereAreNotAskedForAgain) {
    expectFrame(Send::AskHuoDong(), 210);
    expectFrame(Send::AskQuest(), 250);
    expectFrame(Send::askSceneList(1, false), 102, "01000000");
    // Replies arrive for two of the three requests. The false passed to askSceneList means that
    // the chapter list's arrival chooses no chapter.
    receive(frameOf(251, "00000000") + frameOf(103, "01000000 00000000"));
    EXPECT_EQ(copySceneManager().chosenChapter.get(), nullptr);

    Send::AskHuoDong();
    Send::AskQuest();
    // Nothing is sent this time, yet true still has an effect: chapter 1 is chosen and event 58
    // raised from the list already held.
    Send::askSceneList(1, true);
    EXPECT_FALSE(network().hasUnsentBytes());
    EXPECT_EQ(takeEvents(), "58");
    EXPECT_EQ(copySceneManager().chosenChapter->getId(), 1);
}

TEST_F(Senders, TheSmithNeedsWoodAndEveryMaterial) {
    playerData().wood = 9;
    EXPECT_FALSE(Send::EquipMakerFrom(sword));
    EXPECT_EQ(takeEvents(), "67(No wood)");

    // Ten wood is exactly enough; nine, one less, was refused above.
    playerData().wood = 10;
    expectFrame(Send::EquipMakerFrom(sword), 66, "09000000");

    // The books still exist with a count of zero, so it is the count that decides and not whether
    // the object can be found.
    books->SetCount(0);
    EXPECT_FALSE(Send::EquipMakerFrom(sword));
    EXPECT_EQ(takeEvents(), "67(No parts)");
}

}  // namespace
