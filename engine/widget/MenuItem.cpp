/*
 * Keeps up to three sprites, one for each state, and shows one at a time. A change of picture or
 * size ends in showState, which picks the sprite and sets tint, position, scale and visibility.
 */
#include "engine/widget/MenuItem.h"

#include "engine/draw/Sprite.h"

namespace engine {
namespace {

// Behind whatever the game adds to the button, at any z-order that it uses.
constexpr int kImageZ = -100;

}  // namespace

MenuItem* MenuItem::create(std::string_view normal, std::string_view selected, TapHandler handler) {
    MenuItem* item = create(normal, std::move(handler));
    item->setSelectedImage(selected);
    return item;
}

MenuItem* MenuItem::create(std::string_view picture, TapHandler handler) {
    auto* item = make<MenuItem>();
    item->setNormalImage(picture);
    item->setHandler(std::move(handler));
    return item;
}

void MenuItem::setNormalImage(std::string_view picture) {
    replaceImage(mNormal, picture);
    // An item without a normal picture shrinks to nothing until setContentSize gives it an area.
    setContentSize(mNormal ? mNormal->contentSize() : Size{});
}

void MenuItem::setContentSize(Size size) {
    Button::setContentSize(size);
    showState();
}

void MenuItem::setSelectedImage(std::string_view picture) {
    replaceImage(mSelected, picture);
    showState();
}

void MenuItem::setDisabledImage(std::string_view picture) {
    replaceImage(mDisabled, picture);
    showState();
}

void MenuItem::replaceImage(RefPtr<Sprite>& image, std::string_view picture) {
    removeChild(image);
    image = picture.empty() ? nullptr : addChild(Sprite::create(picture), kImageZ);
}

void MenuItem::showState() {
    Sprite* shown = mNormal;
    if (isSelected() && mSelected) shown = mSelected;
    // Tested last, so a disabled item that is also selected shows the disabled picture.
    if (!isEnabled() && mDisabled) shown = mDisabled;

    for (Sprite* image : {mNormal.get(), mSelected.get(), mDisabled.get()}) {
        if (!image) continue;
        // A selected picture equal to the normal one wouldn't show the press, so it is tinted
        // instead.
        const bool looksUnpressed = mNormal && image->pictureName() == mNormal->pictureName();
        image->setColor(isSelected() && looksUnpressed ? kPressedTint : color::kWhite);
        image->setPosition(contentSize().center());
        // The normal picture sets the scale for all: at 100 wide in an item of 150, a selected
        // picture of 110 is drawn 165 wide and keeps its overhang.
        if (mNormal && mNormal->hasPicture()) image->setScale(width() / mNormal->width(), height() / mNormal->height());
        image->setVisible(image == shown);
    }
}

}  // namespace engine
