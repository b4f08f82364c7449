/*
 * Sizes a scrolling container for all its rows at once, then either leaves the filling to the
 * caller or builds rows as they come near the view. In the second case onScrolled leads to
 * buildNearRows, which hands each row to the builder once. Built rows stay.
 */
#include "ui/element/RowList.h"

#include <cmath>

#include "framework/Compose.h"
#include "framework/widget/MenuEx.h"

using namespace engine;

RowList::RowList(const Shape& shape, std::size_t rows, Menu* menu) : mShape(shape) {
    setPosition(windowAt(shape.corner.x, shape.corner.y));
    setViewSize(windowPart(shape.width, shape.height));
    const float length = shape.headroom + shape.rowHeight * (static_cast<float>(rows) + shape.spareRows);
    container()->setContentSize(windowPart(shape.width, length));
    mMenu = container()->addChild(menu ? menu : MenuEx::create(), 1);
    scrollToTop();
}

RowList* RowList::create(const Shape& shape, std::size_t rows, Menu* menu) {
    return make<RowList>(shape, rows, menu);
}

RowList* RowList::create(const Shape& shape, std::size_t rows, RowBuilder buildRow, Menu* menu) {
    RowList* list = create(shape, rows, menu);
    list->mBuildRow = std::move(buildRow);
    // Builder and marks must both be set before the first buildNearRows. A list from the other
    // create() has no marks, so scrolling builds nothing there.
    list->mUnbuiltRows.assign(rows, true);
    list->buildNearRows();
    return list;
}

Point RowList::rowPoint(std::size_t row) const {
    // Depth is measured down from the container's top, while y grows upwards, hence the minus
    // below. With no headroom and rows of 0.2, the middle of row 2 lies 0.2 * 2.5 = 0.5 deep.
    const float depth = mShape.headroom + mShape.rowHeight * (static_cast<float>(row) + 0.5f);
    return Point{0, container()->height()} + windowAt(mShape.rowMiddle, -depth);
}

Point RowList::addRowFrame(std::size_t row, std::string_view picture) {
    return addStretchedPicture(container(), picture, rowPoint(row))->position();
}

void RowList::buildNearRows() {
    // The view's middle in the container's coordinates: at a height of 400 and an offset of -600
    // it is 800.
    const float middle = viewSize().height / 2 - contentOffset().y;
    // One row height beyond the view's edge, so a row is built while its near side is still half a
    // row outside.
    const float reach = viewSize().height / 2 + windowAt(0, mShape.rowHeight).y;
    for (std::size_t row = 0; row < mUnbuiltRows.size(); ++row) {
        if (!mUnbuiltRows[row] || std::abs(rowPoint(row).y - middle) > reach) continue;
        // Cleared before the call, so that a builder that sets off another scroll doesn't get the
        // same row twice.
        mUnbuiltRows[row] = false;
        mBuildRow(*this, row);
    }
}
