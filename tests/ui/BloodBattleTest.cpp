#include "data/DataPool.h"
#include "data/activity/BloodData.h"
#include "net/NetworkSystem.h"
#include "tests/support/VeteranTest.h"

namespace {

using State = NetworkSystem::NET_WORK_STATE;

class BloodBattleTest : public VeteranTest {
protected:
    // The veteran has 2 points, and a boon to choose.
    void resumeClimb() { play("tap onNavg3\n wait 0.5\n tap n_xuezhan_icon.png\n tap onButtonXueZhan"); }
};

TEST_F(BloodBattleTest, AChoiceIsUsedUpOnlyWhenOneWaitedAndItWasSent) {
    resumeClimb();
    NetworkSystem::GetSingleton()->SetNetworkState(State::Idle);
    play("tap onButtonDefence\n expect mNodePosXueZhanBuffer");
    EXPECT_EQ(bloodData().stairCounter, 1);

    NetworkSystem::GetSingleton()->SetNetworkState(State::NET_DATA_WORKING);
    bloodData().stairCounter = 0;
    play("tap onButtonDefence\n expect \"Points 2\"\n expect mNodePosXueZhanBattle");
    EXPECT_EQ(bloodData().stairCounter, 0);
}

TEST_F(BloodBattleTest, ABoonBeyondThePointsIsOutOfReachUnlessAllAre) {
    resumeClimb();
    play("tap onButtonAttack\n expect mNodePosXueZhanBuffer");

    bloodData().bufferPrice = {3, 3, 3};
    bloodData().NextStep();
    play("wait 0.1\n tap onButtonAttack\n expect \"Points 2\"\n expect \"Attack +12%\"");
}

TEST_F(BloodBattleTest, AfterAReconnectionThePageAsksForItsEntranceAgain) {
    resumeClimb();
    play("tap onButtonBlood\n tap n_qujing_icon.png");
    server().dropConnections();
    logIn();
    EXPECT_EQ(bloodData().enterInfo, (std::array{0, 0, 0, 0, 0}));
    play(R"(tap onNavg3
            wait 0.5
            tap n_xuezhan_icon.png
            expect "Floors cleared: 25"
            tap onButtonXueZhan
            expect "HP +12%")");
}

}  // namespace
