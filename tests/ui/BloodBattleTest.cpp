/*
 * Plays the blood battle page by taps and by direct writes to bloodData(), then checks the page
 * and the data against each other. Three tests start from a resumed climb with a boon waiting, and
 * the last one brings its own texts to see how overlong lines are cut. After a change to prices or
 * texts, NextStep() and a short wait bring the page up to date.
 */
#include <gmock/gmock.h>

#include "core/table/Columns.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/activity/BloodData.h"
#include "net/NetworkSystem.h"
#include "tests/support/SampleWorld.h"
#include "tests/support/VeteranTest.h"
#include "tools/drive/Stage.h"

namespace {

using testing::Contains;

using State = NetworkSystem::NET_WORK_STATE;

class BloodBattleTest : public VeteranTest {
protected:
    // The veteran has 2 points, and a boon to choose.
    void resumeClimb() { play("tap onNavg3\n wait 0.5\n tap n_xuezhan_icon.png\n tap onButtonXueZhan"); }
};

TEST_F(BloodBattleTest, AChoiceIsUsedUpOnlyWhenOneWaitedAndItWasSent) {
    resumeClimb();
    // While idle the network cannot take the choice, so the page stays on the boons and the
    // counter keeps its 1.
    NetworkSystem::GetSingleton()->SetNetworkState(State::Idle);
    play("tap onButtonDefence\n expect mNodePosXueZhanBuffer");
    EXPECT_EQ(bloodData().stairCounter, 1);

    NetworkSystem::GetSingleton()->SetNetworkState(State::NET_DATA_WORKING);
    // With no choice waiting, the tap moves on to the battle but costs no points, and the counter
    // stays at 0 instead of falling to -1.
    bloodData().stairCounter = 0;
    play("tap onButtonDefence\n expect \"Points 2\"\n expect mNodePosXueZhanBattle");
    EXPECT_EQ(bloodData().stairCounter, 0);
}

TEST_F(BloodBattleTest, ABoonBeyondThePointsIsOutOfReachUnlessAllAre) {
    resumeClimb();
    play("tap onButtonAttack\n expect mNodePosXueZhanBuffer");

    // Every boon now costs 3 against the 2 points held. Since none can be afforded, the one tapped
    // is granted and the points stay at 2.
    bloodData().bufferPrice = {3, 3, 3};
    bloodData().NextStep();
    play("wait 0.1\n tap onButtonAttack\n expect \"Points 2\"\n expect \"Attack +12%\"");
}

TEST_F(BloodBattleTest, AfterAReconnectionThePageAsksForItsEntranceAgain) {
    resumeClimb();
    play("tap onButtonBlood\n tap n_qujing_icon.png");
    // The player has already left the page when the connection drops, so the page has to fetch its
    // entrance data anew when it is next opened.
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

// Texts of its own, without the rest of the pack's.
class BloodPageTest : public GameTest {
protected:
    void SetUp() override {
        options.strict = false;
        launch("veteran");
        play(veteranLogin());
        play("tap onNavg3\n wait 0.5\n tap n_xuezhan_icon.png\n expect mNodePosXueZhan");
    }
};

TEST_F(BloodPageTest, CutsItsLinesToTheirBuffers) {
    // At 300 letters the text alone overfills a buffer of 256, which holds 255 and the terminator.
    // The cut falls before the %d marks, so no number shows in the expected line.
    const std::string tooLong(300, 'b');
    sample::fillTable(TableId::Lang, {{static_cast<int>(Text::BloodClimbs), {{Lang::Text, (tooLong + "%d%d").c_str()}}},
                                      {static_cast<int>(Text::BloodFloorsCleared), {{Lang::Text, "Cleared %d"}}}});
    // Going to another page and back makes the page build its lines from the replaced texts.
    play("tap n_qujing_icon.png\n tap n_xuezhan_icon.png\n expect mNodePosXueZhan");
    const std::vector<std::string> texts = drive::Stage().texts();
    EXPECT_THAT(texts, Contains(tooLong.substr(0, 255)));
    EXPECT_THAT(texts, Contains("Cleared 25"));

    play("tap onButtonXueZhan\n expect mNodePosXueZhanBuffer");
    sample::fillTable(TableId::Lang,
                      {{static_cast<int>(Text::BloodBufferGain), {{Lang::Text, (tooLong + "%d").c_str()}}}});
    bloodData().NextStep();
    play("wait 0.1");
    EXPECT_THAT(drive::Stage().texts(), Contains(tooLong.substr(0, 255)));
}

}  // namespace
