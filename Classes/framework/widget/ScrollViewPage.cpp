/*
 * Places the pages side by side in one strip, where page i rests at an offset of -i page widths.
 * When a touch ends, snap() picks a page and hands it to scrollToPage(), which starts the
 * movement, stores the destination in mCurrentPage and sets the timer that later calls
 * onScrollEnd(). While the strip moves, getCurPage() may differ from mCurrentPage, because it is
 * worked out from the present offset. createContainer() has to come before createDots(), which
 * takes the number of dots and their area from it.
 */
#include "framework/widget/ScrollViewPage.h"

#include <algorithm>
#include <cmath>

#include "framework/widget/PageControll.h"

using engine::Point;

namespace {

constexpr float kPointsPerSecond = 2'000;
// Of the view's width: a longer drag turns the page.
constexpr float kTurnDistance = 0.2f;
constexpr std::string_view kScrollEndTimer = "scrollEnd";

}  // namespace

ScrollViewPage::ScrollViewPage() {
    setDirection(Direction::Horizontal);
}

ScrollViewPage* ScrollViewPage::create() {
    return engine::make<ScrollViewPage>();
}

ScrollViewPage* ScrollViewPage::create(ScrollViewPageDelegate& delegate, int pageCount, const engine::Rect& frame) {
    ScrollViewPage* pages = create();
    pages->setPosition(frame.origin);
    pages->setViewSize(frame.size);
    pages->createContainer(delegate, pageCount, frame.size);
    return pages;
}

void ScrollViewPage::createContainer(ScrollViewPageDelegate& delegate, int pageCount, engine::Size pageSize) {
    mDelegate = &delegate;
    mPageCount = pageCount;
    mPageSize = pageSize;
    mCurrentPage = 0;

    Node* strip = Node::create();
    for (int index = 0; index < pageCount; ++index) {
        Node* page = Node::create();
        page->setAnchorPoint(engine::anchor::kCenter);
        // The delegate gets the page before it has its position or a parent, so it can rely on
        // neither.
        delegate.scrollViewInitPage(*page, index);
        page->setPosition(pageSize.width * static_cast<float>(index), 0);
        // The index is also the tag by which a page is found again when it is tapped or comes to
        // rest.
        strip->addChild(page, 0, index);
    }
    strip->setContentSize({pageSize.width * static_cast<float>(pageCount), pageSize.height});
    setContainer(strip);
}

PageControll* ScrollViewPage::createDots() {
    mDots = PageControll::create("n_page_selected.png", "n_page_unselect.png", mPageCount, mPageSize);
    markDot();
    return mDots;
}

void ScrollViewPage::scrollToPage(int index) {
    index = nearestPage(index);
    // The speed is constant: a distance of 600 points takes 0.3 seconds.
    const float seconds = (offsetOf(index) - contentOffset()).length() / kPointsPerSecond;
    setContentOffsetInDuration(offsetOf(index), seconds);
    // An arrival that a touch has delayed is still to be announced.
    if (index != mCurrentPage || isScheduled(kScrollEndTimer)) {
        scheduleOnce(kScrollEndTimer, seconds, [this] { onScrollEnd(); });
    }
    // Changed only now, because the test above needs the previous destination.
    mCurrentPage = index;
}

void ScrollViewPage::scrollToNextPage() {
    if (getCurPage() + 1 < mPageCount) scrollToPage(getCurPage() + 1);
}

void ScrollViewPage::scrollToPrePage() {
    if (getCurPage() > 0) scrollToPage(getCurPage() - 1);
}

void ScrollViewPage::directToPage(int index) {
    // Drops an arrival still to be announced, since this jump replaces its destination.
    unschedule(kScrollEndTimer);
    mCurrentPage = nearestPage(index);
    setContentOffset(offsetOf(mCurrentPage));
    markDot();
}

void ScrollViewPage::onTouchEnded(const engine::Touch& touch) {
    ScrollViewEx::onTouchEnded(touch);
    // Has to be settled before snap() can set the strip moving.
    const bool tapped = contentOffset() == offsetAtTouchStart();
    snap();
    Node* page = container()->getChildByTag(getCurPage());
    if (tapped && page) mDelegate->scrollViewClick(contentOffset(), touch.location, *page, page->tag());
}

void ScrollViewPage::onTouchCancelled(const engine::Touch& touch) {
    ScrollViewEx::onTouchCancelled(touch);
    snap();
}

bool ScrollViewPage::onWheel(Point location, float notches) {
    if (!containsWorldPoint(location)) return false;
    // While an arrival is pending the wheel is swallowed without effect, so a burst of notches
    // does not race through the pages.
    if (notches != 0 && !isScheduled(kScrollEndTimer)) scrollToPage(mCurrentPage + (notches < 0 ? 1 : -1));
    return true;
}

void ScrollViewPage::onScrollEnd() {
    markDot();
    if (Node* page = container()->getChildByTag(mCurrentPage)) mDelegate->scrollViewScrollEnd(*page, mCurrentPage);
}

int ScrollViewPage::pageAt(Point offset) const {
    // Offsets run to the left and are negative, hence the absolute value. With pages 400 wide,
    // -850 is page 2 and -799 still page 1. A page without width counts as page 0.
    const float pageWidth = std::trunc(mPageSize.width);
    return pageWidth > 0 ? std::abs(static_cast<int>(offset.x / pageWidth)) : 0;
}

int ScrollViewPage::nearestPage(int index) const {
    // The lower limit is applied last, so with no pages, where the upper one is -1, the result is
    // 0.
    return std::max(std::min(index, mPageCount - 1), 0);
}

Point ScrollViewPage::offsetOf(int index) const {
    // Rounding must not leave the last page a hair past the end, where dragging meets resistance.
    return restingOffset({-mPageSize.width * static_cast<float>(index), 0});
}

void ScrollViewPage::snap() {
    // A tap stops the pages wherever they are on their way.
    if (contentOffset() == offsetAtTouchStart()) return scrollToPage(mCurrentPage);

    const float dragged = std::trunc(contentOffset().x - offsetAtTouchStart().x);
    // Counting from where the touch began, one drag turns at most one page. In a view 400 wide, a
    // drag of -100 from page 1 leads to page 2, 100 leads to page 0, and 60 goes back to page 1.
    int target = pageAt(offsetAtTouchStart());
    if (std::abs(dragged) > kTurnDistance * viewSize().width) target += dragged < 0 ? 1 : -1;
    scrollToPage(target);
}

void ScrollViewPage::markDot() {
    if (mDots) mDots->setPageNum(mCurrentPage);
}
