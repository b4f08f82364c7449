/*
 * Shows cells on scrolling pages but keeps nodes just for the shown page and its direct
 * neighbours. The constructor builds the first of them, and update() then follows the scrolling,
 * dropping pages that fell behind and building those that came near. mBuiltPages records which
 * pages have their cells, and must change together with the pages' children. The drawing itself is
 * left to the CellBuilder.
 */
#include "ui/element/PagedGrid.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"
#include "framework/Compose.h"
#include "framework/widget/ClipMenuEx.h"
#include "framework/widget/PageControll.h"

using namespace engine;

PagedGrid::PagedGrid(const Shape& shape, std::size_t cells, CellBuilder buildCell, int startPage)
    : mShape(shape), mCells(cells), mBuildCell(std::move(buildCell)) {
    const int pageCount = ScrollViewPage::pagesFor(cells, shape.columns * shape.rows);
    const Rect frame{windowAt(shape.corner.x, shape.corner.y), windowPart(shape.size.width, shape.size.height)};
    mPages = addChild(ScrollViewPage::create(*this, pageCount, frame));
    // Comes before buildNearPages, which builds around the current page; otherwise the cells
    // around page 0 would be built first.
    mPages->directToPage(startPage);
    if (shape.dots) addPageDots(*shape.dots);
    buildNearPages();
    scheduleUpdate();
}

PagedGrid* PagedGrid::create(const Shape& shape, std::size_t cells, CellBuilder buildCell, int startPage) {
    return make<PagedGrid>(shape, cells, std::move(buildCell), startPage);
}

void PagedGrid::redraw() {
    for (const int page : mBuiltPages) pageNode(page).removeAllChildren();
    // Without this the pages would still count as built, and buildNearPages would leave them
    // empty.
    mBuiltPages.clear();
    buildNearPages();
}

Point PagedGrid::spotOf(std::size_t index) const {
    // Scrolling isn't counted in: the point is the one the cell has when its page fills the view.
    return convertToWorldSpace(mPages->position() + cellPoint(index));
}

void PagedGrid::update(float) {
    buildNearPages();
}

void PagedGrid::scrollViewScrollEnd(Node&, int index) {
    if (mOnPage) mOnPage(index);
}

void PagedGrid::addPageDots(float height) {
    addChild(mPages->createDots())->setPosition(windowAt(mShape.corner.x, height - mShape.size.height / 2));
}

Node& PagedGrid::pageNode(int page) const {
    // Pages are found by their position among the container's children, so nothing may be inserted
    // before them there.
    return *mPages->container()->children()[static_cast<std::size_t>(page)];
}

// With page 4 shown, pages 3 to 5 are kept; with page 0, just 0 and 1. Far pages are emptied but
// their nodes stay, since the numbering of pages depends on them.
void PagedGrid::buildNearPages() {
    const int shown = mPages->getCurPage();
    std::erase_if(mBuiltPages, [&](int page) {
        const bool far = std::abs(page - shown) > 1;
        if (far) pageNode(page).removeAllChildren();
        return far;
    });
    for (int page = std::max(shown - 1, 0); page <= shown + 1 && page < mPages->pageCount(); ++page) {
        // The insertion succeeds only for a page not yet built, which makes the call cheap enough
        // to repeat at each update.
        if (mBuiltPages.insert(page).second) buildPage(page);
    }
}

void PagedGrid::buildPage(int page) {
    Node& node = pageNode(page);
    Menu* menu = node.addChild(ClipMenuEx::create(), 1);
    const std::size_t perPage = mShape.columns * mShape.rows;
    const std::size_t first = perPage * static_cast<std::size_t>(page);
    // The last page may be partly filled: of 20 cells at nine a page, page 2 gets 18 and 19.
    for (std::size_t index = first; index < std::min(first + perPage, mCells); ++index) {
        mBuildCell({.index = index, .at = cellPoint(index), .page = &node, .menu = menu});
    }
}

Point PagedGrid::cellPoint(std::size_t index) const {
    const auto column = static_cast<float>(index % mShape.columns);
    // Rows start again on each page. In a grid of three by three, index 13 is in column 1, and 13
    // / 3 = 4, modulo 3, gives row 1.
    const auto row = static_cast<float>(index / mShape.columns % mShape.rows);
    Point point =
        windowAt(mShape.firstCell.x + column * mShape.step.width, mShape.firstCell.y - row * mShape.step.height);
    if (mShape.cellWidth > 0) {
        const auto columns = static_cast<float>(mShape.columns);
        const float gap = (mPages->viewSize().width - columns * mShape.cellWidth) / (columns + 1);
        // For three columns of 128 on a page 480 wide, the gap is 24, so the middle of column 1
        // lies at 2 * 24 + 1.5 * 128 = 240, the page's middle.
        point.x = (column + 1) * gap + (column + 0.5f) * mShape.cellWidth;
    }
    return point;
}
