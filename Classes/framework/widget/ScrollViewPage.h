// A row of pages that the finger turns sideways and that always comes to rest on a whole page.
#pragma once

#include <cstddef>

#include "framework/widget/ScrollViewEx.h"

class PageControll;

// Usually the view that holds the pages; it must outlive them.
class ScrollViewPageDelegate {
public:
    virtual ~ScrollViewPageDelegate() = default;

    // Fills a page, whose origin is its bottom-left corner.
    virtual void scrollViewInitPage(engine::Node& page, int index) = 0;
    // A touch that moved nothing.
    virtual void scrollViewClick(engine::Point /*offset*/, engine::Point /*touch*/, engine::Node& /*page*/,
                                 int /*index*/) {}
    // Another page has come to rest.
    virtual void scrollViewScrollEnd(engine::Node& /*page*/, int /*index*/) {}
};

class ScrollViewPage : public ScrollViewEx {
public:
    ScrollViewPage();
    static ScrollViewPage* create();
    // With its pages built, each as large as `frame`, which it fills in its parent.
    static ScrollViewPage* create(ScrollViewPageDelegate& delegate, int pageCount, const engine::Rect& frame);

    static constexpr int pagesFor(std::size_t items, std::size_t perPage) {
        return static_cast<int>((items + perPage - 1) / perPage);
    }

    // Builds the pages, the first one first.
    void createContainer(ScrollViewPageDelegate& delegate, int pageCount, engine::Size pageSize);
    // The usual row of dots, for the caller to place and add. It follows the pages from then on.
    PageControll* createDots();

    int pageCount() const { return mPageCount; }
    // The page at the left edge of the view.
    int getCurPage() const { return pageAt(contentOffset()); }

    // None of these goes past the first or the last page.
    void scrollToPage(int index);
    void scrollToNextPage();
    void scrollToPrePage();
    // At once, and without telling the delegate.
    void directToPage(int index);

    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    bool onWheel(engine::Point location, float notches) override;

protected:
    virtual void onScrollEnd();

private:
    int pageAt(engine::Point offset) const;
    int nearestPage(int index) const;
    engine::Point offsetOf(int index) const;
    void snap();
    void markDot();

    ScrollViewPageDelegate* mDelegate = nullptr;
    engine::WeakRef<PageControll> mDots;
    engine::Size mPageSize;
    int mPageCount = 0;
    // The page last scrolled to, which may not have been reached yet.
    int mCurrentPage = 0;
};
