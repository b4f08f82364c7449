// A button that takes its own touches, on a background that stretches to its content size.
#pragma once

#include <string>
#include <string_view>

#include "engine/touch/Touchable.h"
#include "engine/widget/Button.h"

namespace engine {

class NineSliceSprite;

class ControlButton : public Touchable<Button> {
public:
    static constexpr int kPriority = 1;

    ControlButton();
    // As large as the picture at first. Without one it is an unseen area that can be tapped.
    static ControlButton* create(std::string_view picture, TapHandler handler);

    void setSelectedImage(std::string_view picture);
    // Without one, the disabled button is greyed.
    void setDisabledImage(std::string_view picture);
    void setContentSize(Size size) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void showState() override;

    std::string mNormalPicture;
    std::string mSelectedPicture;
    std::string mDisabledPicture;
    RefPtr<NineSliceSprite> mBackground;
};

}  // namespace engine
