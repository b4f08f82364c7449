// A picture button, as large as its normal picture. It takes touches through the menu that holds it.
#pragma once

#include <string_view>

#include "engine/widget/Button.h"

namespace engine {

class Sprite;

class MenuItem : public Button {
public:
    static MenuItem* create(std::string_view normal, std::string_view selected, TapHandler handler);
    // One picture for both states.
    static MenuItem* create(std::string_view picture, TapHandler handler);

    // A state without a picture shows the normal one.
    void setNormalImage(std::string_view picture);
    void setSelectedImage(std::string_view picture);
    void setDisabledImage(std::string_view picture);
    // Stretches the pictures, until the normal one is replaced.
    void setContentSize(Size size) override;

private:
    void replaceImage(RefPtr<Sprite>& image, std::string_view picture);
    void showState() override;

    RefPtr<Sprite> mNormal;
    RefPtr<Sprite> mSelected;
    RefPtr<Sprite> mDisabled;
};

}  // namespace engine
