/*
 * Checks how long nodes and scenes live, and that callbacks may change the tree while it is being
 * entered, left or updated. A WeakRef watches an object without keeping it, a RefPtr holds it, and
 * director.step() ends the one frame for which a new object lasts unheld. Probe counts its entries
 * and exits and runs a callback inside each, so that a test can act in the middle of them.
 */
#include <functional>

#include <gmock/gmock.h>

#include "engine/action/Actions.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

using LifetimeTest = StageTest;
using Callback = std::function<void()>;

struct Probe : Node {
    void onEnter() override {
        // The count goes up before the callback, so a callback already sees its own entry or exit
        // counted. The base class runs last, after whatever the callback has done to the tree.
        ++entries;
        if (entering) entering();
        Node::onEnter();
    }
    void onExit() override {
        ++exits;
        if (leaving) leaving();
        Node::onExit();
    }
    // This is called without a check, and an empty std::function throws, so updating must be set
    // before scheduleUpdate().
    void update(float) override { updating(); }

    Callback entering;
    Callback leaving;
    Callback updating;
    int entries = 0;
    int exits = 0;
};

TEST_F(LifetimeTest, ANewObjectLastsOneFrameUnlessItIsHeld) {
    const WeakRef<Node> dropped = Node::create();
    RefPtr<Node> holder = Node::create();
    const WeakRef<Node> held = holder;
    const RefPtr<Node> child = holder->addChild(Node::create());
    EXPECT_TRUE(dropped);

    director.step(0);
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(held);

    // The child has its own holder, so it outlives its parent and must lose its link to it.
    holder.reset();
    EXPECT_FALSE(held);
    EXPECT_FALSE(child->parent());
}

// Runs each of the five triggers with each of the four removals, twenty rounds in all. The exit
// triggers matter most, since the removal then starts inside a removal that is already under way.
TEST_F(LifetimeTest, AnyCallbackMayRemoveItsNodeItsParentOrEverything) {
    using Trigger = std::function<void(Probe&, Callback)>;
    const std::map<std::string, Trigger> triggers{
        {"action", [](Probe& node, Callback remove) { node.runAction(action::forever(action::call(remove))); }},
        {"timer", [](Probe& node, Callback remove) { node.schedule("remove", 0, remove); }},
        {"update",
         [](Probe& node, Callback remove) {
             node.updating = remove;
             node.scheduleUpdate();
         }},
        {"exit",
         [](Probe& node, Callback remove) {
             node.leaving = remove;
             node.removeFromParent();
         }},
        {"exit of the parent",
         [](Probe& node, Callback remove) {
             node.leaving = remove;
             node.parent()->removeFromParent();
         }},
    };
    // Two of these go through node.parent(), so the parent must still be linked while onExit()
    // runs.
    const std::map<std::string, std::function<void(Node&)>> removals{
        {"itself", [](Node& node) { node.removeFromParent(); }},
        {"its parent", [](Node& node) { node.parent()->removeFromParent(); }},
        {"its siblings", [](Node& node) { node.parent()->removeAllChildren(); }},
        {"everything", [this](Node&) { scene->removeAllChildren(); }},
    };

    for (const auto& trigger : triggers) {
        for (const auto& removal : removals) {
            SCOPED_TRACE(trigger.first + " removes " + removal.first);
            Node* parent = addNode();
            const WeakRef<Probe> probe = parent->addChild(make<Probe>());
            parent->addChild(Node::create())->schedule("idle", 0, [] {});
            // Once this frame is over, the new probe is kept alive by the tree alone, so the
            // checks below see the effect of its removal.
            director.step(0);

            int calls = 0;
            trigger.second(*probe, [&] {
                removal.second(*probe);
                ++calls;
                // The probe has just left the tree, yet must survive until its own callback
                // returns, and must have left only once.
                ASSERT_TRUE(probe);
                EXPECT_EQ(probe->exits, 1);
            });
            run(0.03f);
            // A repeating action, timer or update must not fire again after the removal. The
            // callback also refers to variables of this round, so it must not outlive it.
            EXPECT_EQ(calls, 1);
            EXPECT_FALSE(probe);
        }
    }
}

TEST_F(LifetimeTest, ANodeThatRemovesItselfWhileEnteringDoesNotRun) {
    const RefPtr<Probe> probe = make<Probe>();
    // This runs before Node::onEnter(), which is still called afterwards and must not set the
    // removed node running.
    probe->entering = [&] { probe->removeFromParent(); };
    scene->addChild(probe);
    EXPECT_FALSE(probe->isRunning());
    EXPECT_EQ(probe->exits, probe->entries);
}

TEST_F(LifetimeTest, AChildAddedWhileItsParentEntersEntersOnce) {
    Node* parent = Node::create();
    Probe* late = make<Probe>();
    // The late child arrives while the parent is entering its children, so it could be entered by
    // addChild(), by that pass, or by both.
    parent->addChild(make<Probe>())->entering = [&] { parent->addChild(late); };
    scene->addChild(parent);
    EXPECT_EQ(late->entries, 1);
}

TEST_F(LifetimeTest, AReplacedSceneLeavesAtTheNextFrameBeforeTheNewOneEnters) {
    std::string events;
    const WeakRef<Scene> old = scene;
    scene->addChild(make<Probe>())->leaving = [&] { events += "left "; };
    Scene* next = Scene::create();
    next->addChild(make<Probe>())->entering = [&] { events += "entered"; };

    director.replaceScene(next);
    EXPECT_EQ(events, "");
    director.step(0);
    EXPECT_EQ(events, "left entered");
    EXPECT_EQ(director.runningScene(), next);
    // The fixture's own scene is gone from here on and must not be used.
    EXPECT_FALSE(old);
}

TEST_F(LifetimeTest, AResetEndsEverythingEvenASceneAskedForOnTheWayOut) {
    Ref owner;
    WeakRef<Scene> late;
    // The request comes while the reset is taking the old scene down, so it must be dropped too,
    // or the step below would bring that scene in.
    scene->addChild(make<Probe>())->leaving = [&] { director.replaceScene(late = Scene::create()); };
    director.scheduler().schedule(owner, "tick", 0, [] { FAIL(); });
    director.setTimeScale(2);

    director.reset();
    director.step(1);
    EXPECT_FALSE(late);
    EXPECT_FALSE(director.runningScene());
    EXPECT_EQ(director.timeScale(), 1);
}

}  // namespace
}  // namespace engine
