/*
 * Sends touches through the dispatcher to the menus, buttons, scroll views and pages of the widget
 * library. Widgets report by adding words to one shared list, so a test sees what fired and in
 * which order. Touches take no time of their own, and run advances the clock for holds and
 * scrolling. The page tests build on the same fixture and act as the scroll view's delegate.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/DataBaseSystem.h"
#include "framework/widget/ClipMenuEx.h"
#include "framework/widget/HeroHeadIcon.h"
#include "framework/widget/HoldMenuEx.h"
#include "framework/widget/PageControll.h"
#include "framework/widget/ScrollViewPage.h"
#include "framework/widget/TouchButtonEx.h"
#include "tests/engine/draw/FrameTest.h"

namespace {

using engine::concat;
using engine::Node;
using engine::Point;
using engine::Sprite;
using testing::ElementsAre;
using testing::IsEmpty;

class TouchWidgetTest : public FrameTest {
protected:
    TouchWidgetTest() {
        director.setDesignResolution({640, 960});
        // Makes the scene the front node for touches, as there is no screen system here to choose
        // one.
        finger.setFrontNode(scene);
        writePicture("square.png", {"W"}, 100);
    }
    // The dispatcher is shared by the whole process, so it must not keep pointing to this test's
    // scene.
    ~TouchWidgetTest() override { finger.reset(); }

    // The word is captured by value, so each handler keeps its own.
    engine::TapHandler note(const std::string& what) {
        return [this, what] { heard.push_back(what); };
    }

    void addItem(Node& parent, engine::Menu* menu, Point at) {
        parent.addChild(menu)->addChild(engine::MenuItem::create("square.png", note("item")))->setPosition(at);
    }

    // Goes the whole way in one move. A tap is a drag by nothing, so it sends a move as well.
    void drag(Point from, Point by) {
        finger.touchBegan(from);
        finger.touchMoved(from + by);
        finger.touchEnded(from + by);
    }
    void tap(Point at) { drag(at, {}); }

    // Empties the list, so the next check sees new entries only.
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    engine::TouchDispatcher& finger = engine::TouchDispatcher::instance();
    std::vector<std::string> heard;
};

TEST_F(TouchWidgetTest, AListsButtonsTakeTapsButNotDrags) {
    auto* list = scene->addChild(ScrollViewEx::create({100, 100, 400, 400}, {400, 1'000}));
    addItem(*list->container(), MenuEx::create(), {200, 800});

    // The list starts at its top, at offset 400 - 1000 = -600, which puts the item at 100 + 800 -
    // 600 = 300, under the finger. Moving up by 20 gives -580 and costs the item its tap.
    drag({300, 300}, {0, 20});
    EXPECT_EQ(list->contentOffset(), Point(0, -580));
    EXPECT_TRUE(list->isDragged());
    EXPECT_THAT(heard, IsEmpty());

    // Ten is still within the tolerance for a tap, so the item fires.
    drag({300, 300}, {0, 10});
    EXPECT_FALSE(list->isDragged());
    EXPECT_THAT(heard, ElementsAre("item"));
}

TEST_F(TouchWidgetTest, AClipMenuLeavesTouchesOutsideItsRectangleToOthers) {
    scene->addChild(LogicTouchItem::createWithFile("square.png", {.began = note("behind"), .priority = 20}))
        ->setPosition(100, 100);
    addItem(*scene, ClipMenuEx::create({0, 0, 100, 960}), {100, 100});
    // Both taps are within 10 of the item's centre, but the menu's rectangle ends at x = 100. The
    // second therefore goes to what lies behind.
    tap({90, 100});
    tap({110, 100});
    EXPECT_THAT(heard, ElementsAre("item", "behind"));
}

TEST_F(TouchWidgetTest, AHeldItemRepeatsWhileTheFingerIsOnIt) {
    addItem(*scene, HoldMenuEx::create(), {100, 100});
    finger.touchBegan({100, 100});
    run(0.35f);
    finger.touchEnded({100, 100});
    // The extra second would reveal a timer that goes on after the finger has lifted.
    run(1);
    EXPECT_EQ(takeHeard().size(), 4u);

    finger.touchBegan({100, 100});
    // Too short for a first repeat. Leaving the item, or a cancelled touch, must then end the hold
    // without a tap.
    run(0.08f);
    finger.touchMoved({400, 400});
    run(1);
    finger.touchEnded({400, 400});
    finger.touchBegan({100, 100});
    finger.touchCancelled();
    run(1);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(TouchWidgetTest, ATouchButtonFiresWhereverItsTouchEnds) {
    auto* button = scene->addChild(TouchButtonEx::create("square.png", note("button")));
    button->setPosition(200, 200);
    // Half size leaves the button 50 wide, from 175 to 225. A touch at 230 misses it although it
    // is dragged in, while one at 220 counts even when lifted far away.
    button->setScale(0.5f);
    drag({230, 200}, {-30, 0});
    EXPECT_THAT(heard, IsEmpty());
    drag({220, 200}, {300, 300});
    EXPECT_THAT(heard, ElementsAre("button"));
}

TEST_F(TouchWidgetTest, ATouchItemEndsOnlyUnderTheFinger) {
    auto* item = scene->addChild(LogicTouchItem::createWithFile(
        "square.png", {.began = note("began"), .moved = note("moved"), .ended = note("ended")}));
    // The item stays at the origin while the finger leaves it, so no end is reported.
    drag({10, 10}, {200, 0});
    EXPECT_THAT(takeHeard(), ElementsAre("began", "moved"));

    // A movable item travels with the finger and is still under it at the end.
    item->setMovable(true);
    drag({10, 10}, {200, 0});
    EXPECT_THAT(takeHeard(), ElementsAre("began", "moved", "ended"));
    EXPECT_EQ(item->position(), Point(200, 0));

    item->setTouchable(false);
    tap({200, 0});
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(TouchWidgetTest, AHeroHeadHasAFrameAndABadgeOnlyForAKnownQuality) {
    for (const char* picture : {"n_pos_back_.png", "gold.png"}) writePicture(picture, {"W"}, 120);
    writePicture("hero_level_icon.png", {"W"}, 50);
    // Only quality 6 has a row, and its last column names the border's picture.
    pack.write("HeroColor.tab", "n\nINT\tINT\tINT\tSTRING\n6\t0\t0\tgold.png\n");
    DataBaseSystem tables;
    tables.Initial();

    const auto* framed = HeroHeadIcon::createWithFile("square.png", 6, 12, {});
    ASSERT_EQ(framed->children().size(), 2u);
    const auto& border = dynamic_cast<const Sprite&>(*framed->children()[1]);
    EXPECT_EQ(border.pictureName(), "gold.png");
    // The badge's x is a fraction of the border's side of 120, and its y a fraction of the badge's
    // own 50.
    EXPECT_EQ(border.children().at(0)->position(), Point(0.86f * 120, 0.26f * 50));

    // Neither has a row in the table, so the plain picture must come out without a border or
    // badge.
    for (const int quality : {0, 7}) {
        const auto* bare = HeroHeadIcon::createWithFile("square.png", quality, 12, {});
        EXPECT_EQ(bare->pictureName(), "square.png");
        EXPECT_THAT(bare->children(), IsEmpty());
    }
}

class PagesTest : public TouchWidgetTest, public ScrollViewPageDelegate {
protected:
    // Not a whole number, like the screens' fractions of the window.
    static constexpr float kWidth = 454.4f;
    static constexpr Point kMiddle{230, 200};

    PagesTest() {
        writePicture("n_page_selected.png", {"W"}, 20);
        writePicture("n_page_unselect.png", {"K"}, 10);
        pages = scene->addChild(ScrollViewPage::create(*this, 3, {0, 0, kWidth, 400}));
        dots = scene->addChild(pages->createDots());
    }

    void scrollViewInitPage(Node& page, int) override { addItem(page, ClipMenuEx::create(), kMiddle); }
    void scrollViewClick(Point, Point, Node&, int index) override { heard.push_back(concat("click ", index)); }
    void scrollViewScrollEnd(Node&, int index) override { heard.push_back(concat("end ", index)); }

    // One second lets the scrolling finish. The offset, the page number and the dots must then
    // agree: page 2 rests at -908.8.
    void expectAtRestOn(int page) {
        run(1);
        EXPECT_FLOAT_EQ(pages->contentOffset().x, -kWidth * static_cast<float>(page));
        EXPECT_EQ(pages->getCurPage(), page);
        EXPECT_EQ(dots->pageNum(), page);
    }

    ScrollViewPage* pages = nullptr;
    PageControll* dots = nullptr;
};

TEST_F(PagesTest, ADragOfMoreThanAFifthTurnsThePage) {
    // A fifth of the width is about 90.9. From page 0, a swipe by -0.19 springs back and one by
    // -0.21 turns to page 1. The next reaches page 2, the last, where the same swipe changes
    // nothing, and 0.21 goes back to 1.
    const std::pair<float, int> swipes[] = {{0.3f, 0}, {-0.19f, 0}, {-0.21f, 1}, {-0.5f, 2}, {-0.5f, 2}, {0.21f, 1}};
    for (const auto& [distance, page] : swipes) {
        drag(kMiddle, {distance * kWidth, 0});
        expectAtRestOn(page);
    }
    // Springing back to the same page isn't reported.
    EXPECT_THAT(heard, ElementsAre("end 1", "end 2", "end 1"));
}

TEST_F(PagesTest, ARestoredPageCountsAsTheCurrentOne) {
    // Past the end, the jump stops at page 2, the last of three.
    pages->directToPage(9);
    expectAtRestOn(2);
    pages->directToPage(1);
    tap(kMiddle);
    pages->scrollToPrePage();
    expectAtRestOn(0);
    pages->scrollToPrePage();
    expectAtRestOn(0);
    // The jumps report no end, and neither does going back from the first page. A tap reaches the
    // delegate before the item on the page.
    EXPECT_THAT(heard, ElementsAre("click 1", "item", "end 0"));
}

TEST_F(PagesTest, ATapOnMovingPagesDoesNotStrandThem) {
    pages->scrollToNextPage();
    run(0.1f);
    // Lands during the scroll and away from the item. The pages must still come to rest on page 1
    // and report it once.
    tap({10, 10});
    expectAtRestOn(1);
    EXPECT_THAT(heard, testing::Contains("end 1").Times(1));
}

TEST_F(PagesTest, TheDotsAreCentredAndOneIsSelected) {
    // Neither -1 nor 3 is a page, so both are ignored and the last dot stays selected.
    for (const int page : {2, -1, 3}) dots->setPageNum(page);
    std::vector<std::string> pictures;
    for (const auto& dot : dots->children()) pictures.push_back(dynamic_cast<Sprite&>(*dot).pictureName());
    EXPECT_THAT(pictures, ElementsAre("n_page_unselect.png", "n_page_unselect.png", "n_page_selected.png"));
    // The middle one of three dots sits at half the width, 227.2, and the first is 30 to its left.
    EXPECT_FLOAT_EQ(dots->children()[0]->position().x, kWidth / 2 - 30);
    EXPECT_EQ(dots->children()[0]->position().y, 200);
}

}  // namespace
