/*
 * Sends taps, drags and wheel turns to the TouchDispatcher and checks which nodes hear them, in
 * what order, and how menus, lists and edit boxes answer. SetUp puts a layer on the stage and
 * makes it the front node; probes and menu items write their names into heard, which the tests
 * compare. Time moves on through wait, which steps the Director frame by frame. Director and
 * dispatcher are shared between tests, so TearDown resets both.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widget/ControlButton.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/Menu.h"
#include "engine/widget/ScrollView.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public testing::Test {
protected:
    // Claims every touch and notes each phase that it is told of.
    struct Probe : Touchable<Node> {
        Probe(TouchOrder order, std::string id, std::vector<std::string>& log) : Touchable(order), heard(log) {
            setName(std::move(id));
        }
        bool onTouchBegan(const Touch&) override {
            heard.push_back(name());
            // Comes after the name is noted, and nothing below it uses the probe, because a
            // handler may remove the probe's whole screen.
            if (onBegan) onBegan();
            return true;
        }
        void onTouchEnded(const Touch&) override { heard.push_back(name() + " ended"); }

        std::vector<std::string>& heard;
        std::function<void()> onBegan;
    };

    void SetUp() override {
        Scene* scene = Scene::create();
        Director::instance().runWithScene(scene);
        front = scene->addChild(Layer::create());
        finger.setFrontNode(front);
        wait(kFrame);
    }
    void TearDown() override {
        Director::instance().reset();
        finger.reset();
    }

    Probe* probe(std::string name, TouchOrder order, Node* parent = nullptr) {
        return (parent ? parent : front)->addChild(make<Probe>(order, std::move(name), heard));
    }
    MenuItem* item(Menu* menu, std::string name, Point at) {
        MenuItem* made = menu->addChild(MenuItem::create("", [this, name] { heard.push_back(name); }));
        made->setContentSize({100, 100});
        made->setPosition(at);
        return made;
    }
    // Makes a view over x 0 to 200 and y 300 to 500. At the top, the offset is view height less
    // content height: 200 - 2000 = -1800 for a long list, 200 - 50 = 150 for a short one. A long
    // list has 0 at its other end.
    ScrollView* list(float length) {
        ScrollView* scroll = front->addChild(ScrollView::create());
        scroll->setViewSize({200, 200});
        scroll->setPosition(0, 300);
        scroll->container()->setContentSize({200, length});
        scroll->scrollToTop();
        return scroll;
    }

    static void wait(float seconds) {
        for (float passed = 0; passed < seconds; passed += kFrame) Director::instance().step(kFrame);
    }
    void tap(Point at) {
        finger.touchBegan(at);
        finger.touchEnded(at);
    }
    // Moves in five steps of a frame each. A rest before the finger lifts lets its speed die away,
    // so that a list does not glide on.
    void drag(Point from, Point to, float restSeconds = 0) {
        finger.touchBegan(from);
        for (int step = 1; step <= 5; ++step) {
            finger.touchMoved(from + (to - from) * (static_cast<float>(step) / 5));
            wait(kFrame);
        }
        wait(restSeconds);
        finger.touchEnded(to);
    }

    static constexpr float kFrame = 1.f / 60;
    TouchDispatcher& finger = TouchDispatcher::instance();
    Node* front = nullptr;
    std::vector<std::string> heard;
};

TEST_F(Touches, GoByPriorityThenNewestFirstUntilSwallowed) {
    // Lower numbers come first. swallower claims the touch and so keeps it from never, which hears
    // neither its start nor its end.
    probe("never", {.priority = 20});
    probe("swallower", {.priority = 10});
    probe("older", {.priority = 0, .swallows = false});
    probe("newer", {.priority = 0, .swallows = false});
    tap({1, 1});
    EXPECT_THAT(heard, ElementsAre("newer", "older", "swallower", "newer ended", "older ended", "swallower ended"));
}

TEST_F(Touches, ReachOnlyVisibleDescendantsOfTheFrontNode) {
    constexpr TouchOrder kShared{.swallows = false};
    // A sibling of the front node, the front node itself and a child of a hidden node are all
    // passed over.
    probe("outside", kShared, front->parent());
    Probe* self = probe("front itself", kShared);
    Node* hidden = self->addChild(Node::create());
    hidden->setVisible(false);
    probe("hidden", kShared, hidden);
    probe("inside", kShared, self);
    finger.setFrontNode(self);
    tap({1, 1});
    EXPECT_THAT(heard, ElementsAre("inside", "inside ended"));

    self->removeFromParent();
    wait(kFrame);
    heard.clear();
    tap({1, 1});
    EXPECT_EQ(finger.frontNode(), nullptr);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Touches, AHandlerMayRemoveItsWholeScreen) {
    probe("second", {.priority = 1});
    // Does not swallow the touch, so second would hear it if the screen had stayed. first is not
    // told of the end either.
    probe("first", {.swallows = false})->onBegan = [this] {
        front->removeFromParent();
        ReleasePool::drain();
    };
    tap({1, 1});
    EXPECT_THAT(heard, ElementsAre("first"));
}

TEST_F(Touches, AMenuActivatesTheEnabledItemUnderTheLiftedFinger) {
    Menu* menu = front->addChild(Menu::create());
    item(menu, "a", {50, 50});
    item(menu, "b", {250, 50});
    item(menu, "off", {450, 50})->setEnabled(false);

    // A press that starts on a and ends on b activates b; one that ends on nothing, on a disabled
    // item or in a cancel activates none.
    drag({50, 50}, {250, 50});
    drag({50, 50}, {50, 500});
    tap({450, 50});
    finger.touchBegan({50, 50});
    finger.touchCancelled();
    EXPECT_THAT(heard, ElementsAre("b"));
}

TEST_F(Touches, AMenuThatMissedTheEndOfATouchLetsGoAndTakesTheNextOne) {
    const MenuItem* pressed = item(front->addChild(Menu::create()), "a", {50, 50});
    finger.touchBegan({50, 50});
    // The end does not reach a hidden menu, which must still drop its pressed item and be free for
    // the next touch.
    front->setVisible(false);
    finger.touchEnded({50, 50});
    EXPECT_FALSE(pressed->isSelected());
    front->setVisible(true);
    tap({50, 50});
    EXPECT_THAT(heard, ElementsAre("a"));
}

TEST_F(Touches, WhatIsScrolledOutOfSightCannotBeTapped) {
    Menu* menu = list(400)->container()->addChild(make<Menu>(10));
    // The list rests at offset 200 - 400 = -200, so top shows at y 300 - 200 + 350 = 450 and
    // bottom at 150, below the view's edge at 300.
    item(menu, "top", {100, 350});
    item(menu, "bottom", {100, 50});
    tap({100, 450});
    tap({100, 150});
    EXPECT_THAT(heard, ElementsAre("top"));
}

TEST_F(Touches, AListFollowsTheFingerGlidesOnAndBouncesBack) {
    ScrollView* scroll = list(2000);
    // The finger rises 100 and the offset with it, from -1800 to -1700; the 30 sideways do
    // nothing.
    drag({100, 350}, {130, 450}, 0.5f);
    wait(1);
    EXPECT_NEAR(scroll->contentOffset().y, -1700, 1);
    EXPECT_EQ(scroll->contentOffset().x, 0);

    // Without a rest the list glides on past the -1600 that the finger alone would reach.
    drag({100, 350}, {100, 450});
    wait(3);
    EXPECT_GT(scroll->contentOffset().y, -1500);

    scroll->scrollToTop();
    // Pulls the list past its top, from where it must come back to exactly -1800.
    drag({100, 450}, {100, 310});
    EXPECT_LT(scroll->contentOffset().y, -1800);
    wait(1);
    EXPECT_EQ(scroll->contentOffset().y, -1800);
}

TEST_F(Touches, AShortListRestsAtTheTopAndTheWheelStopsAtTheEnds) {
    ScrollView* scroll = list(50);
    drag({100, 350}, {100, 450});
    wait(1);
    EXPECT_EQ(scroll->contentOffset().y, 150);

    scroll->container()->setContentSize({200, 300});
    scroll->scrollToTop();
    // The list starts at 200 - 300 = -100, and so large a turn is cut off at the other end, 0.
    finger.wheel({100, 400}, -20);
    wait(1);
    EXPECT_EQ(scroll->contentOffset().y, 0);
}

TEST_F(Touches, AnEditBoxCountsCharactersAndKeepsOnlyPrintableText) {
    EditBox* box = front->addChild(EditBox::create({200, 50}, ""));
    box->setPosition(100, 100);
    box->setMaxLength(4);
    box->setOnReturn([&] { heard.push_back(box->text()); });

    Keyboard::insertText("before the focus");
    tap({100, 100});
    // The line break is dropped, the stray byte becomes a question mark, and the limit of four
    // counts characters, not bytes: a, ?, é and 龍 take seven. Deleting later removes 龍 whole.
    Keyboard::insertText(
        "a\n\xff"
        "é龍 too long");
    Keyboard::pressReturn();
    Keyboard::deleteBackward();
    tap({500, 500});
    Keyboard::insertText("x");
    EXPECT_THAT(heard, ElementsAre("a?é龍"));
    EXPECT_EQ(box->text(), "a?é");

    tap({100, 100});
    box->removeFromParent();
    EXPECT_EQ(Keyboard::focused(), nullptr);
}

}  // namespace
}  // namespace engine
