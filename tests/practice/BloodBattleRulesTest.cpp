#include "tests/practice/PracticeTest.h"

namespace {

using testing::ElementsAre;

class BloodBattleRulesTest : public PracticeTest {
protected:
    static constexpr int kHardest = 0;

    void ask(StairRequest kind, int value = 0) {
        client->send<CGStairAskPacket>([&](auto& request) {
            request.request = kind;
            request.value = value;
        });
    }

    void climbUntilBeaten() {
        ask(StairRequest::Start);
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

    restart();
    ask(StairRequest::Start);
    EXPECT_THAT(client->answerIds(), ElementsAre(PacketId::GCStairPlus, PacketId::GCStairMonsterGroup));
    ask(StairRequest::TakeBuffer, 1);
    ask(StairRequest::TakeBuffer, 1);
    EXPECT_EQ(client->result(), Text::RequestRefused);
}

TEST_F(BloodBattleRulesTest, ADefeatEndsAClimbAndTheDayAllowsOnlySoMany) {
    playAsNewPlayer();
    for (int climb = 0; climb < tables.config(ConfigKey::BloodClimbsPerDay); ++climb) climbUntilBeaten();
    ask(StairRequest::FightGroup);
    EXPECT_EQ(client->result(), Text::NoClimbRunning);
    ask(StairRequest::Start);
    EXPECT_EQ(client->result(), Text::NoTriesLeft);

    pass(practice::kDay);
    ask(StairRequest::Start);
    EXPECT_EQ(client->answer<GCStairMonsterGroupPacket>().floorInfo[0], 1);
}

}  // namespace
