/*
 * Writes small layout files into a temporary pack, reads them through LayoutReader and looks at
 * the node tree, the bound members and the reported faults. load registers the two classes and
 * returns the root that was built. Screen and Bar offer their members and handlers in bind, and
 * onNodeLoaded notes whether binding came first. Faults reach the tests through the missing-asset
 * sink, which the fixture swaps for the length of a test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/layout/Bindings.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Length.h"
#include "engine/scene/Director.h"
#include "engine/service/Files.h"
#include "engine/widget/ControlButton.h"
#include "engine/widget/Menu.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Bar : Layer, LayoutOwner {
    void bind(Bindings& layout) override { layout.member("mMark", mMark); }

    RefPtr<Node> mMark;
};

struct Screen : Layer, LayoutOwner {
    void bind(Bindings& layout) override {
        layout.member("mBar", mBar);
        layout.members("mButton", mButtons);
        layout.menu("onMenu", &Screen::onMenu);
        layout.control("onControl", [this] { log.emplace_back("control"); });
    }
    // Runs after binding, so mBar must already point to a node here; tests check that order by
    // finding "loaded" first in the log.
    void onNodeLoaded() override { log.emplace_back(mBar ? "loaded" : "loaded too early"); }
    void onMenu(Node* sender) { log.push_back(sender->name()); }

    RefPtr<Bar> mBar;
    std::array<RefPtr<Button>, 2> mButtons;
    std::vector<std::string> log;
};

class Layouts : public testing::Test {
protected:
    void SetUp() override {
        Files::setResourceDirectory(pack.path());
        mOldSink = setMissingAssetSink([this](Asset, std::string_view name) { faults.emplace_back(name); });
        pack.write("Bar.ccbi", R"(<layout class="Bar"><node name="mMark" x="7"/></layout>)");
        // big takes w 200 from wide, but its own h of 80 wins over the inherited 10. loop names
        // itself as its base and can never be resolved.
        pack.write("Styles.ccbi", R"(<styles><style id="wide" w="200" h="10"/>
            <style id="big" style="wide" h="80"><node tag="9"/></style><style id="loop" style="loop"/></styles>)");
    }
    void TearDown() override {
        // The sink put in by SetUp captures this fixture and must not outlive it.
        setMissingAssetSink(mOldSink);
        Director::instance().reset();
        Files::reset();
    }

    Screen* load(std::string_view text) {
        pack.write("Screen.ccbi", text);
        LayoutReader reader;
        reader.registerLoader("Screen", make<Screen>);
        reader.registerLoader("Bar", make<Bar>);
        return dynamic_cast<Screen*>(reader.read("Screen.ccbi"));
    }

    TempDir pack;
    std::vector<std::string> faults;

private:
    MissingAssetSink mOldSink;
};

TEST(Lengths, AreSumsOfPointsAndShares) {
    // With 200 as the whole and a screen of 640 by 960, 50% + 10 is 110 and H - 0.25W is 960 - 160
    // = 800. Text that is not a finite sum gives no value rather than 0.
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"12", 12}, {"-4.5", -4.5f}, {"50% + 10", 110}, {"H - 0.25W", 800}, {"W/640", 1},
        {"", {}},   {"5 5", {}},     {"W/0", {}},       {"1 +", {}},        {"inf", {}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parseLength(text, 200, {640, 960}), expected) << text;
}

TEST_F(Layouts, BindMembersAndSelectorsToTheirOwnRoot) {
    // Names no class, so mButton2 and onControl are looked up in the Screen that includes it.
    pack.write("Part.ccbi", R"(<layout><control name="mButton2" onTap="onControl"/></layout>)");
    Screen* screen = load(R"(<layout class="Screen">
        <node w="100" h="100"><button name="mButton1" onTap="onMenu" style="big" w="50%" x="100%" y="0.5H"/></node>
        <include name="mBar" layout="Bar.ccbi" y="30"/>
        <include layout="Part.ccbi"/></layout>)");
    ASSERT_NE(screen, nullptr);
    for (const auto& button : screen->mButtons) button->activate();

    EXPECT_THAT(faults, IsEmpty());
    EXPECT_THAT(screen->log, ElementsAre("loaded", "mButton1 onMenu", "control"));
    EXPECT_EQ(screen->mBar->mMark->convertToWorldSpace({}), Point(7, 30));
    const Button& item = *screen->mButtons[0];
    // The button's own 50% of 100 replaces the style's width, while the style's height of 80
    // stays. Its middle is at (100, 960 / 2), so the corner is (100 - 25, 480 - 40).
    EXPECT_EQ(item.boundingBox(), Rect(75, 440, 50, 80));
    EXPECT_NE(item.getChildByTag(9), nullptr);
    EXPECT_NE(dynamic_cast<Menu*>(item.parent()), nullptr);
}

TEST_F(Layouts, WhatIsMissingOrOfTheWrongKindIsReportedAndStoodInFor) {
    Screen* screen = load(R"(<layout class="Screen"><node name="mButton1"/>
        <button name="mButton2" onTap="onControl" x="wide"/></layout>)");
    ASSERT_NE(screen, nullptr);
    for (const char* name : {"mBar", "mButton1", "onControl", "<button> x"}) {
        EXPECT_THAT(faults, Contains(HasSubstr(name)));
    }
    EXPECT_FALSE(screen->mBar->mMark->isVisibleTransfer());
    for (const auto& button : screen->mButtons) button->activate();
    EXPECT_THAT(screen->log, ElementsAre("loaded"));
}

TEST_F(Layouts, AMemberNamedTwiceIsTheLaterNodeAndTheSlipIsReported) {
    Screen* screen = load(R"(<layout class="Screen"><button name="mButton1" x="1"/><button name="mButton1" x="2"/>
        <include name="mBar" layout="Bar.ccbi"/><button name="mButton2"/></layout>)");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->mButtons[0]->position().x, 2);
    EXPECT_THAT(faults, ElementsAre(HasSubstr("repeats mButton1")));
}

TEST_F(Layouts, DamagedAndEndlessFilesAreReported) {
    for (const char* text : {"<layout", "<other/>", R"(<layout class="Unknown"/>)",
                             R"(<layout><include layout="Screen.ccbi"/><include layout="Screen.ccbi"/></layout>)",
                             R"(<layout><node style="loop"/><teapot/></layout>)"}) {
        faults.clear();
        EXPECT_EQ(load(text), nullptr) << text;
        // load also gives null for a root of another class, so the fault is what shows that the
        // text was refused.
        EXPECT_THAT(faults, Contains(HasSubstr("Screen.ccbi"))) << text;
    }
}

}  // namespace
}  // namespace engine
