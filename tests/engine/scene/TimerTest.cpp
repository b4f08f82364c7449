/*
 * Checks how scheduled callbacks follow the stage's clock, which moves by the explicit steps of
 * run and director.step. Each test schedules a timer on a node or straight on the scheduler,
 * advances time, and compares the number of calls or the summed elapsed time.
 */
#include <gmock/gmock.h>

#include "tests/support/StageTest.h"

namespace engine {
namespace {

struct TimerTest : StageTest {
    int fired = 0;
    const TimerCallback count = [this] { ++fired; };
};

TEST_F(TimerTest, ARepeatingTimerNeitherDriftsNorCatchesUp) {
    float total = 0;
    addNode()->schedule("tick", 0.025f, [&](float elapsed) {
        ++fired;
        total += elapsed;
    });
    run(1);
    EXPECT_EQ(fired, 40);
    EXPECT_NEAR(total, 1, 0.001);

    // One step of 10 seconds adds a single call, 40 to 41, not 400, and the empty step after it
    // adds none.
    director.step(10);
    director.step(0);
    EXPECT_EQ(fired, 41);
}

TEST_F(TimerTest, TimersRunOnlyInTheSceneAndEndWithACleanUp) {
    const RefPtr<Node> node = Node::create();
    node->scheduleOnce("once", 0.1f, count);
    run(1);
    scene->addChild(node);
    // The 0.05 s waited here still counts after the node returns, so another 0.05 s completes the
    // 0.1 s delay.
    run(0.05f);
    node->removeFromParent(false);
    run(1);
    EXPECT_EQ(fired, 0);

    scene->addChild(node);
    run(0.05f);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(node->isScheduled("once"));

    node->schedule("tick", 0, count);
    // Without the false argument the removal also drops the timers, so nothing ticks after the
    // node returns.
    node->removeFromParent();
    scene->addChild(node);
    run(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, ACallbackMayRearmItselfAndCancelAnother) {
    Node* node = addNode();
    node->scheduleOnce("first", 0.1f, [&] {
        node->unschedule("second");
        node->scheduleOnce("first", 0.1f, count);
    });
    node->scheduleOnce("second", 0.1f, [] { FAIL(); });
    // Stops between the first call at 0.1 s and the rearmed one at 0.2 s.
    run(0.19f);
    EXPECT_EQ(fired, 0);
    run(0.5f);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, SchedulingARepeatingTimerAgainDoesNotStarveIt) {
    Node* node = addNode();
    for (int round = 0; round < 10; ++round) {
        // A restarted wait would never reach 0.1 s in rounds of 0.05 s. Ten rounds make 0.5 s,
        // hence five calls.
        node->schedule("tick", 0.1f, count);
        run(0.05f);
    }
    EXPECT_EQ(fired, 5);
}

TEST_F(TimerTest, TimersOutsideTheSceneOutliveItButNotTheirOwner) {
    {
        Ref owner;
        director.scheduler().schedule(owner, "logic", 0.03f, count);
        director.replaceScene(Scene::create());
        run(0.3f);
    }
    run(0.3f);
    EXPECT_EQ(fired, 10);
}

TEST_F(TimerTest, TimeIsScaledAndStandsStillWhileAnimationIsStopped) {
    float total = 0;
    addNode()->schedule("tick", 0, [&](float elapsed) { total += elapsed; });
    director.setTimeScale(2);
    director.step(1);
    director.stopAnimation();
    director.step(1);
    director.startAnimation();
    // The first step after a restart counts for nothing, however long, so the total stays at 2.
    director.step(600);
    EXPECT_EQ(total, 2);
    director.step(1);
    EXPECT_EQ(total, 4);
}

}  // namespace
}  // namespace engine
