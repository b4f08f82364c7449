/*
 * Lays out one dot per page around the middle of the area and, when the page changes, swaps the
 * pictures of just the old and the new dot. This relies on mCurrentPage naming the dot that has
 * the selected picture, which the constructor sets up by giving it to dot 0.
 */
#include "framework/widget/PageControll.h"

#include "engine/draw/Sprite.h"

namespace {

// In widths of the selected dot.
constexpr float kDotSpacing = 1.5f;

}  // namespace

PageControll::PageControll(std::string_view selectedDot, std::string_view normalDot, int pageCount, engine::Size area)
    : mSelectedDot(selectedDot), mNormalDot(normalDot) {
    const float step = kDotSpacing * engine::pictureSize(selectedDot).width;
    // With 3 pages, a dot 20 wide and an area 300 wide, the step is 30 and the dots stand at 120,
    // 150 and 180.
    const float first = (area.width - static_cast<float>(pageCount - 1) * step) / 2;
    for (int page = 0; page < pageCount; ++page) {
        engine::Sprite* dot = addChild(engine::Sprite::create(page == 0 ? selectedDot : normalDot));
        dot->setPosition(first + static_cast<float>(page) * step, area.height / 2);
        mDots.emplace_back(dot);
    }
}

PageControll* PageControll::create(std::string_view selectedDot, std::string_view normalDot, int pageCount,
                                   engine::Size area) {
    return engine::make<PageControll>(selectedDot, normalDot, pageCount, area);
}

void PageControll::setPageNum(int page) {
    // Without dots this refuses each page, so mDots is not indexed while empty.
    if (page < 0 || page >= std::ssize(mDots) || page == mCurrentPage) return;
    mDots[static_cast<std::size_t>(mCurrentPage)]->setPicture(mNormalDot);
    mDots[static_cast<std::size_t>(page)]->setPicture(mSelectedDot);
    mCurrentPage = page;
}
