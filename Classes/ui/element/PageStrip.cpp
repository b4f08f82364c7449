/*
 * Spreads a row of icons over scrolling pages and reports a tap by the icon's number in the whole
 * strip. The pages are filled through the delegate's scrollViewInitPage, which also collects the
 * icons in mIcons; revealIcon later looks them up there by the same number.
 */
#include "ui/element/PageStrip.h"

#include "core/SoundSystem.h"
#include "framework/Compose.h"
#include "framework/widget/ClipMenuEx.h"

using namespace engine;

namespace {

constexpr int kIconsInView = 4;
constexpr float kIconScale = 0.8f;

}  // namespace

PageStrip::PageStrip(std::vector<std::string_view> icons, Choice onChoose)
    : mPictures(std::move(icons)), mOnChoose(std::move(onChoose)) {
    setPosition(windowAt(0.1f, 0.858f));
    setViewSize(windowPart(0.8f, 0.2f));
    // The count comes from mPictures because icons has been moved from by now. The view size must
    // be set first, as it is passed on here.
    createContainer(*this, pagesFor(mPictures.size(), kIconsInView), viewSize());
}

PageStrip* PageStrip::create(std::vector<std::string_view> icons, Choice onChoose) {
    return make<PageStrip>(std::move(icons), std::move(onChoose));
}

void PageStrip::scrollViewInitPage(Node& page, int index) {
    Menu* menu = page.addChild(ClipMenuEx::create(), 1);
    for (int slot = 0; slot < kIconsInView && mIcons.size() < mPictures.size(); ++slot) {
        // The picture is chosen by mIcons.size() and the reported number by page and slot, so the
        // two agree only if the pages are filled once each, in order from 0. With six icons, page
        // 1 makes numbers 4 and 5 and then stops.
        const int number = index * kIconsInView + slot;
        MenuItem* icon =
            addButton(menu, mPictures[mIcons.size()], {}, [this, number] { mOnChoose(number); }, {.scale = kIconScale});
        // Four icons leave five equal gaps. In a view 500 wide with icons of 80, the gap is 36,
        // and slot 1 starts at 152 with its middle at 192.
        const float gap = (viewSize().width - kIconsInView * icon->width()) / (kIconsInView + 1);
        const float left = gap + static_cast<float>(slot) * (gap + icon->width());
        icon->setPosition(windowAt(0, 0.06f) + Point{left + icon->width() / 2, 0});
        mIcons.emplace_back(icon);
    }
}

void PageStrip::scrollToIcon(int index) {
    scrollToPage(index / kIconsInView);
}

const Node& PageStrip::revealIcon(int index) {
    // Jumps instead of scrolling, so that the caller can use the icon's place straight away. An
    // index outside the strip makes at() throw.
    directToPage(index / kIconsInView);
    return *mIcons.at(static_cast<std::size_t>(index));
}

void PageStrip::onButtonLeft() {
    scrollToPrePage();
    SoundSystem::playClickEffect();
}

void PageStrip::onButtonRight() {
    scrollToNextPage();
    SoundSystem::playClickEffect();
}
