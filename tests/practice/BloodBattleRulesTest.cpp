/*
 * Climbs the tower of the blood battle through its requests: start, take a boon, fight a group.
 * The tests check which answers come and in what order, how a climb ends, and what happens at the
 * edges, where the table, the day's tries or the bag run out. To reach a high floor without
 * playing up to it, the fixture rewrites the climb in the save and restarts the server.
 */
#include <regex>

#include "tests/practice/PracticeTest.h"

namespace {

using testing::ElementsAre;

class BloodBattleRulesTest : public PracticeTest {
protected:
    // The index of a group in the floor's offer.
    static constexpr int kHardest = 0;

    void ask(StairRequest kind, int value = 0) {
        client->send<CGStairAskPacket>([&](auto& request) {
            request.request = kind;
            request.value = value;
        });
    }

    // The veteran's climb, with its boon taken and with buffers that no monster withstands.
    void resumeUnbeatableOn(int floor) {
        constexpr std::string_view kSave = "practice/players/1.json";
        // The match ends at the first closing brace, so it relies on a climb that holds no object
        // of its own. Lists in square brackets do no harm.
        const std::regex climb(R"("climb": \{[^}]*\})");
        const std::string changed =
            R"("climb": {"running": true, "buffers": [9000, 9000, 9000], "floor": )" + std::to_string(floor) + "}";
        // The save must be changed before restart(), which makes the server load it. Start then
        // brings up the floor that was written.
        home.write(kSave, std::regex_replace(home.read(kSave), climb, changed));
        restart();
        ask(StairRequest::Start);
    }

    void climbUntilBeaten() {
        ask(StairRequest::Start);
        // Each turn looks at the answers to the latest request. A boon on offer is taken first,
        // otherwise the group is fought. The check for a refusal keeps the loop from repeating a
        // refused request for ever; it leaves only this helper, not the calling test.
        while (client->answers<GCStairRetEnterPacket>().empty()) {
            ASSERT_EQ(client->result(), std::nullopt);
            const bool offered = !client->answers<GCStairPlusPacket>().empty();
            ask(offered ? StairRequest::TakeBuffer : StairRequest::FightGroup, kHardest);
        }
    }
};

TEST_F(BloodBattleRulesTest, AnOfferIsSentOnceForEachLoginAndComesBeforeTheFight) {
    ask(StairRequest::Start);
    EXPECT_THAT(client->answerIds(), ElementsAre(PacketId::GCStairPlus, PacketId::GCStairMonsterGroup));
    ask(StairRequest::FightGroup);
    EXPECT_THAT(client->answerIds(), ElementsAre(PacketId::GCStairMonsterGroup));
    ask(StairRequest::TakeBuffer, 3);
    EXPECT_EQ(client->result(), Text::RequestRefused);

    // The boon was not taken, so the next login offers it again. Of the two equal requests that
    // follow, the second must be refused.
    restart();
    ask(StairRequest::Start);
    EXPECT_THAT(client->answerIds(), ElementsAre(PacketId::GCStairPlus, PacketId::GCStairMonsterGroup));
    ask(StairRequest::TakeBuffer, 1);
    ask(StairRequest::TakeBuffer, 1);
    EXPECT_EQ(client->result(), Text::RequestRefused);
}

TEST_F(BloodBattleRulesTest, ADefeatEndsAClimbAndTheDayAllowsOnlySoMany) {
    playAsNewPlayer();
    // The limit is read from the table, so the test holds when the table changes. A new player is
    // weak enough to lose each climb in the end.
    for (int climb = 0; climb < tables.config(ConfigKey::BloodClimbsPerDay); ++climb) climbUntilBeaten();
    ask(StairRequest::FightGroup);
    EXPECT_EQ(client->result(), Text::NoClimbRunning);
    ask(StairRequest::Start);
    EXPECT_EQ(client->result(), Text::NoTriesLeft);

    pass(practice::kDay);
    ask(StairRequest::Start);
    EXPECT_EQ(client->answer<GCStairMonsterGroupPacket>().floorInfo[0], 1);
}

TEST_F(BloodBattleRulesTest, TheTowerGoesOnAboveItsTable) {
    // The key of the last row is the highest floor with a bonus of its own. Beating it must lead
    // to a floor one higher whose groups still have monsters.
    const int top = tables.rows(TableId::StairBonus).back().key();
    resumeUnbeatableOn(top);
    ask(StairRequest::FightGroup, kHardest);
    const auto floor = client->answer<GCStairMonsterGroupPacket>();
    EXPECT_EQ(floor.floorInfo[0], top + 1);
    for (const StairMonsterGroup& group : floor.groups) EXPECT_GT(group.monsterIds[0], 0);
}

TEST_F(BloodBattleRulesTest, ARefusedFightBringsTheFloorAgain) {
    constexpr int kFloorWithEquipment = 5;
    resumeUnbeatableOn(kFloorWithEquipment);
    // Fills the bag without knowing its room. If 100 places are free and a purchase that does not
    // fit is refused whole, 256 and 128 fail and 64, 32 and 4 fill it exactly. Together the
    // amounts reach 511.
    for (int number = 256; number > 0; number /= 2) buy(kIronSword, number);
    ask(StairRequest::FightGroup, kHardest);
    EXPECT_EQ(client->result(), Text::BagFull);
    EXPECT_EQ(client->answer<GCStairMonsterGroupPacket>().floorInfo[0], kFloorWithEquipment);
}

}  // namespace
