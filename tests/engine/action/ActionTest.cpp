/*
 * Runs actions on nodes of the test stage, moves time on with director.step or run, and compares
 * positions, looks and call counts with worked values. Sequences and repeats are given steps that
 * cut across their parts, to show where left-over time goes. count makes an action that takes no
 * time and adds one to calls, so calls tells how often it was reached.
 */
#include <gmock/gmock.h>

#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "tests/support/StageTest.h"

namespace engine::action {
namespace {

struct ActionTest : StageTest {
    Action* count() {
        return call([this] { ++calls; });
    }

    Node* node = addNode();
    int calls = 0;
};

TEST_F(ActionTest, TweensPassTheirMiddleAndEndOnTheirTarget) {
    struct Case {
        const char* name;
        RefPtr<Tween> tween;
        std::function<float(const Node&)> read;
        float middle;
        float end;
    };
    const auto x = [](const Node& moved) { return moved.position().x; };
    // From x 10, moveTo passes (10 + 30) / 2 = 20. rotateTo takes the short way, from 10 through 0
    // to -10. fadeIn and fadeOut ignore the opacity of 100 and run over the full range. easeIn
    // squares the half: 10 + 20 * 0.25 = 15. The elastic one overshoots, with 43 on its way to 42.
    const std::vector<Case> cases{
        {"moveTo", moveTo(1, {30, 0}), x, 20, 30},
        {"moveBy", moveBy(1, {30, 0}), x, 25, 40},
        {"scaleTo", scaleTo(1, 4), &Node::scaleY, 3, 4},
        {"scaleBy", scaleBy(1, 4), &Node::scaleY, 5, 8},
        {"rotateTo", rotateTo(1, 350), &Node::rotation, 0, -10},
        {"rotateBy", rotateBy(1, 360), &Node::rotation, 190, 370},
        {"fadeIn", fadeIn(1), &Node::opacity, 128, 255},
        {"fadeOut", fadeOut(1), &Node::opacity, 128, 0},
        {"fadeTo", fadeTo(1, 200), &Node::opacity, 150, 200},
        {"orbit", orbit(1, -90, 90), &Node::turn, -45, 0},
        {"easeIn", easeIn(moveTo(1, {30, 0}), 2), x, 15, 30},
        {"easeElasticOut", easeElasticOut(moveTo(1, {42, 0}), 1), x, 43, 42},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        node->runAction(test.tween);
        // A tween reads its start on its first step, not in runAction, so values set in between
        // still count.
        node->setPosition(10, 0);
        node->setScale(2);
        node->setRotation(10);
        node->setOpacity(100);
        director.step(0.5f);
        EXPECT_NEAR(test.read(*node), test.middle, 0.001);
        director.step(0.7f);
        EXPECT_EQ(test.read(*node), test.end);
        EXPECT_EQ(node->numberOfRunningActions(), 0);
    }
}

TEST_F(ActionTest, ASequencePassesLeftOverTimeOnAndSkipsNothing) {
    node->runAction(sequence(hide(), delay(0.1f), place({5, 5}), count(), moveBy(1, {10, 0}), show()));
    // Of the 0.6, delay takes 0.1 and the rest goes to moveBy: 5 + 10 * 0.5 = 10.
    director.step(0.6f);
    EXPECT_NEAR(node->position().x, 10, 0.001);
    EXPECT_FALSE(node->isVisible());
    director.step(0.5f);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, RepeatsAreCountedWhateverTheFrameTime) {
    node->runAction(repeat(sequence(moveBy(0.1f, {1, 0}), count()), 7));
    node->runAction(repeat(count(), 0));
    // Three rounds of 0.1 fit into 0.35; the one long step then gives the other four and no more.
    director.step(0.35f);
    EXPECT_EQ(calls, 3);
    director.step(100);
    EXPECT_EQ(calls, 7);
    EXPECT_EQ(node->position().x, 7);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionTest, EndlessRepeatsOfAnInstantDoNotHang) {
    // Neither action uses up time, so looping until a step's time was spent would not come to an
    // end.
    node->runAction(repeat(count(), 4'294'967'294));
    node->runAction(forever(sequence(delay(0), count())));
    run(0.05f);
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(node->numberOfRunningActions(), 2);
}

TEST_F(ActionTest, StoppingFromInsideDropsTheRestButNotWhatIsStartedThen) {
    const auto restart = [this] {
        node->stopAllActions();
        node->runAction(moveBy(0.1f, {3, 0}));
    };
    // restart stops the sequence it is called from and the count beside it, but not the moveBy
    // begun after the stop.
    node->runAction(sequence(call(restart), count()));
    node->runAction(count());
    run(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->position().x, 3);
}

TEST_F(ActionTest, OneActionRunsOnSeveralNodesAndIsStoppedByTag) {
    Node* other = addNode();
    // Each of the three runs keeps its own progress: node is stopped halfway at 5, while other
    // finishes two at once, 2 * 10 = 20.
    Action* move = node->runAction(moveBy(1, {10, 0}), 1003);
    other->runAction(move);
    other->runAction(move);
    director.step(0.5f);
    EXPECT_EQ(node->getActionByTag(1003), move);

    node->stopActionByTag(1003);
    director.step(0.5f);
    EXPECT_FALSE(node->getActionByTag(1003));
    EXPECT_EQ(node->position().x, 5);
    EXPECT_EQ(other->position().x, 20);
}

TEST_F(ActionTest, AnAnimationShowsEachFrameInTurnAndKeepsTheLast) {
    SpriteFrames frames(3);
    for (std::size_t index = 0; index < frames.size(); ++index) frames[index].name = std::to_string(index);
    Sprite* sprite = scene->addChild(Sprite::create());
    sprite->runAction(repeat(animate(frames, 0.1f), 2));
    sprite->runAction(animate({}, 0.1f));

    std::string shown;
    // Half a frame in, so that each look falls in the middle of a frame. Six looks cover both
    // rounds, and two more show the frame that stays.
    director.step(0.05f);
    for (int look = 0; look < 8; ++look) {
        shown += sprite->pictureName();
        director.step(0.1f);
    }
    EXPECT_EQ(shown, "01201222");
}

}  // namespace
}  // namespace engine::action
