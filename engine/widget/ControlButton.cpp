#include "engine/widget/ControlButton.h"

#include "engine/draw/NineSliceSprite.h"

namespace engine {
namespace {

constexpr Color kDisabledTint{120, 120, 120};

}  // namespace

ControlButton::ControlButton() : Touchable({.priority = kPriority}) {}

ControlButton* ControlButton::create(std::string_view picture, TapHandler handler) {
    auto* button = make<ControlButton>();
    button->setHandler(std::move(handler));
    if (picture.empty()) return button;

    button->mNormalPicture = picture;
    button->mBackground = button->addChild(NineSliceSprite::create(picture), -1);
    button->mBackground->setAnchorPoint(anchor::kBottomLeft);
    button->setContentSize(button->mBackground->contentSize());
    return button;
}

void ControlButton::setSelectedImage(std::string_view picture) {
    mSelectedPicture = picture;
    showState();
}

void ControlButton::setDisabledImage(std::string_view picture) {
    mDisabledPicture = picture;
    showState();
}

void ControlButton::setContentSize(Size size) {
    Touchable::setContentSize(size);
    if (mBackground) mBackground->setContentSize(size);
}

bool ControlButton::onTouchBegan(const Touch& touch) {
    setSelected(isHitAt(touch.location));
    return isSelected();
}

void ControlButton::onTouchMoved(const Touch& touch) {
    setSelected(isHitAt(touch.location));
}

void ControlButton::onTouchEnded(const Touch& touch) {
    setSelected(false);
    if (isHitAt(touch.location)) activate();
}

void ControlButton::onTouchCancelled(const Touch&) {
    setSelected(false);
}

void ControlButton::showState() {
    if (!mBackground) return;
    const auto show = [this](const std::string& picture, Color tintWithoutIt) {
        const std::string& wanted = picture.empty() ? mNormalPicture : picture;
        if (wanted != mBackground->pictureName()) mBackground->setPicture(wanted);
        mBackground->setColor(picture.empty() ? tintWithoutIt : color::kWhite);
    };
    if (!isEnabled()) return show(mDisabledPicture, kDisabledTint);
    if (isSelected()) return show(mSelectedPicture, kPressedTint);
    show(mNormalPicture, color::kWhite);
}

}  // namespace engine
