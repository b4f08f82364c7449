/*
 * Checks the script language that drives the game: how targets are found and tapped, what counts
 * as visible, typing, waiting, error messages, screenshots and random play. The fixture launches
 * the game and then swaps in an empty scene with one menu, so the buttons and labels a test adds
 * are what the script has to find. Each button writes its caption to pressed, which thereby
 * records which buttons were hit and in what order.
 */
#include <gmock/gmock.h>

#include "engine/draw/Image.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SystemLabel.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/ScrollView.h"
#include "framework/ModalLayer.h"
#include "tests/support/GameTest.h"

namespace {

using engine::Node;
using engine::Point;
using testing::AllOf;
using testing::HasSubstr;

// A modal layer with nothing but a menu, to lay over the fixture's own buttons.
class Overlay : public ModalLayer {
public:
    Overlay() { addMenu(engine::Menu::create()); }
};

// Plays on a scene of its own making, in place of the game's.
class ScriptTest : public GameTest {
protected:
    ScriptTest() {
        engine::Image(100, 60, engine::Pixel::of({0, 0, 255})).savePng(picture);
        launch();
        play("wait 0.2");
        scene = engine::Scene::create();
        engine::Director::instance().replaceScene(scene);
        front = scene->addChild(Node::create());
        menu = front->addChild(engine::Menu::create());
        // Touches start from the front node, so whatever a test puts beside front instead of under
        // it can be seen but not tapped.
        engine::TouchDispatcher::instance().setFrontNode(front);
        driver->step();
    }

    static Node* addLabel(Node* parent, const std::string& text, Point at) {
        auto* label = parent->addChild(engine::SystemLabel::create(text, "Arial-BoldMT", 20));
        label->setPosition(at);
        return label;
    }

    Node* addButton(Node* parent, const std::string& caption, Point at) {
        auto* item = parent->addChild(engine::MenuItem::create(picture, [this, caption] { pressed += caption + ';'; }));
        item->setPosition(at);
        // The caption sits in the middle of the button, so a tap on the text lands on the button.
        addLabel(item, caption, item->contentSize().center());
        return item;
    }

    // A script that succeeds gives "passed", which holds none of the expected reasons, so an error
    // that fails to come shows up as a mismatch. Other exceptions are not caught here.
    std::string failureOf(const std::string& lines) {
        try {
            play(lines);
        } catch (const drive::ScriptError& error) {
            return error.what();
        }
        return "passed";
    }

    const std::string picture = home.path("blue.png");
    engine::Scene* scene = nullptr;
    Node* front = nullptr;
    Node* menu = nullptr;
    std::string pressed;
};

TEST_F(ScriptTest, EveryKindOfTargetIsTappedWhereItIs) {
    addButton(menu, "Buy all", {100, 100})->setName("mBuy onBuy");
    addButton(menu, "Hidden", {100, 200})->setVisible(false);
    addButton(menu, "Buy", {100, 300})->setName("onBuy");

    // A name matches one word of "mBuy onBuy", and #2 takes the second match. "Buy" picks the
    // button with exactly that caption although "Buy all" comes first, while "all" settles for
    // part of one. The tap at 100,200 falls on the hidden button and presses nothing, and the
    // picture's #2 passes over that button as well.
    play("tap onBuy\ntap onBuy#2\ntap mBuy\ntap \"Buy\"\ntap \"all\"\ntap 100,300\ntap 100,200\ntap " + picture + "#2");
    EXPECT_EQ(pressed, "Buy all;Buy;Buy all;Buy;Buy all;Buy;Buy;");
    EXPECT_EQ(play("targets"),
              "mBuy onBuy " + picture + " \"Buy all\" 100,100\nonBuy#2 " + picture + "#2 \"Buy\" 100,300\n");
    EXPECT_THAT(failureOf("tap onBuy#3"), HasSubstr("only 2"));
    EXPECT_THAT(failureOf("tap \"Hidden\""), HasSubstr("not visible"));
}

TEST_F(ScriptTest, WhatAFingerCannotReachTheScriptCannot) {
    addButton(scene->addChild(engine::Menu::create()), "Behind", {500, 100});
    addButton(menu, "OK", {100, 100});
    addButton(menu, "Covered", {100, 200});
    addButton(menu, "Guided", {100, 300});
    EXPECT_THAT(failureOf("tap \"Behind\""), HasSubstr("out of reach"));

    auto* overlay = front->addChild(engine::make<Overlay>());
    addButton(overlay->menu(), "OK then", {300, 500});
    addButton(overlay->menu(), "Spot", {100, 300});
    EXPECT_THAT(failureOf("tap \"Covered\""), HasSubstr("out of reach"));
    // "OK" is the exact caption of a covered button, yet the tap goes to "OK then", which can be
    // reached. "Guided" is covered too, but "Spot" lies at the same place on the overlay and takes
    // the tap. At 100,200 the overlay has no button, so nothing is pressed.
    play("tap \"OK\"\ntap \"Guided\"\ntap 100,200");
    EXPECT_EQ(pressed, "OK then;Spot;");
}

TEST_F(ScriptTest, OnlyWhatThePlayerSeesCountsAsVisible) {
    // Added before the backdrop, which fills the whole 640 by 960 and is therefore drawn over it.
    addLabel(front, "under the backdrop", {320, 480});
    auto* backdrop = front->addChild(engine::Sprite::create(picture));
    backdrop->setPosition(320, 480);
    backdrop->setContentSize({640, 960});
    addLabel(front, "plain", {320, 900});
    addLabel(front, "off the edge", {320, 1'200});
    addLabel(front, "faded", {320, 800})->setOpacity(0);
    auto* list = front->addChild(engine::ScrollView::create());
    list->setViewSize({640, 300});
    list->container()->setContentSize({640, 900});
    addLabel(list->container(), "far up", {320, 450});

    EXPECT_EQ(play("texts"), "plain\n");
    // The list shows its lowest 300 units, so a label at 450 is out of view. Dragging down by 260
    // brings it to 190.
    play("expect \"lai\"\nexpect not \"far up\"\ndrag 320,280 320,20\nexpect \"far up\"");
    EXPECT_THAT(failureOf("expect not \"plain\""), HasSubstr("is shown"));
}

TEST_F(ScriptTest, TypingGoesToTheFocusedEditBox) {
    auto* box = front->addChild(engine::EditBox::create({300, 60}, picture));
    box->setPosition(320, 480);
    box->setName("mName");
    EXPECT_THAT(failureOf("type Ada"), HasSubstr("no edit box has the focus"));
    // Unquoted text runs to the end of the line, spaces included, while quoted text has its
    // escapes read. The backspace takes the m of "Adam", and the newline ends the editing, so the
    // focus is gone.
    play("tap mName\ntype Sir Adam\ntype \"\\b!\\n\"");
    EXPECT_EQ(box->text(), "Sir Ada!");
    EXPECT_FALSE(box->hasFocus());
}

TEST_F(ScriptTest, UntilWaitsNoLongerThanItMustOrMay) {
    front->scheduleOnce("late", 30, [this](float) { addLabel(front, "late", {320, 480}); });
    const double start = engine::Clock::seconds();
    // The first wait gives up after 10 s and the second ends when the label comes, 20 s later. The
    // total is 30 s, not 10 + 60.
    EXPECT_THAT(failureOf("until \"late\""), HasSubstr("not shown after 10 s"));
    play("until \"late\" 60");
    EXPECT_NEAR(engine::Clock::seconds() - start, 30, 0.1);
}

TEST_F(ScriptTest, AFailureGivesItsLineItsReasonAndWhatWasThere) {
    addButton(menu, "Enter", {100, 100});
    // The comment and the empty line count, which makes the failing line the third. The script
    // stops there, so "Enter" is never tapped.
    EXPECT_THAT(failureOf("# comment\n\nexpect \"Leave\"\ntap \"Enter\""),
                AllOf(HasSubstr("line 3"), HasSubstr("\"Leave\" is not shown"), HasSubstr("texts: \"Enter\"")));
    EXPECT_EQ(pressed, "");

    for (const auto& [line, reason] : std::map<std::string, std::string>{{"jump", "no command"},
                                                                         {"tap", "usage"},
                                                                         {"wait nan", "seconds"},
                                                                         {"monkey 1.5 1", "whole number"},
                                                                         {"tap 9000,1", "in the window"},
                                                                         {"expect not MispeltUI", "no screen"},
                                                                         {"shot /dev/null/a.png", "can't write"}}) {
        EXPECT_THAT(failureOf(line), HasSubstr(reason));
    }
}

TEST_F(ScriptTest, AStrictRunFailsOnMissingContent) {
    front->scheduleOnce("load", 1, [](float) { engine::Sprite::create("gone.png"); });
    EXPECT_THAT(failureOf("wait 0.5\nwait 1"), AllOf(HasSubstr("line 2"), HasSubstr("missing content: gone.png")));
}

TEST_F(ScriptTest, AShotHoldsTheFrame) {
    // An empty caption leaves the middle of the button plain blue for the colour check.
    addButton(menu, "", {100, 100});
    play("shot " + home.path("shots/frame.png"));
    const auto frame = engine::Image::decode(home.read("shots/frame.png")).value();
    EXPECT_EQ(frame.height(), 960);
    // Image rows count from the top, so the button at design y 100 is at row 960 - 100 = 860. Row
    // 100 is empty and black.
    EXPECT_EQ(frame.at(100, 860).color(), (engine::Color{0, 0, 255}));
    EXPECT_EQ(frame.at(100, 100).color(), engine::color::kBlack);
}

TEST_F(ScriptTest, TheMonkeyFollowsItsSeed) {
    for (int row = 1; row <= 4; ++row) addButton(menu, std::to_string(row), {100, 100 * row});
    const auto pressesOf = [this](const std::string& seed) {
        play("monkey 30 " + seed);
        // Hands over the presses and clears them, so that each run is compared by itself.
        return std::exchange(pressed, {});
    };
    const auto first = pressesOf("7");
    // A press adds two characters, such as "1;", so this asks for more than ten presses.
    EXPECT_GT(first.size(), 20U);
    EXPECT_EQ(pressesOf("7"), first);
    EXPECT_NE(pressesOf("8"), first);
}

TEST_F(ScriptTest, TheMonkeyReportsAPlaceThatCannotBeLeft) {
    // Pressing this button leads to no other screen, so the monkey has to give up with an error.
    addButton(menu, "Nowhere", {100, 100});
    EXPECT_THAT([this] { play("monkey 600 1"); },
                testing::ThrowsMessage<drive::ScriptError>(testing::HasSubstr("no way out")));
}

}  // namespace
