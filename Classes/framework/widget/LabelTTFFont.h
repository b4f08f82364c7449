// A system-font label with an outline, which is painted into a texture behind the letters. It fades as a whole.
#pragma once

#include <string_view>

#include "engine/draw/SystemLabel.h"

class LabelTTFFont : public engine::Node {
public:
    LabelTTFFont(engine::SystemLabel* label, float outlineWidth, engine::Color outlineColor);
    static LabelTTFFont* create(std::string_view text, std::string_view font, float fontSize, float outlineWidth = 1,
                                engine::Color outlineColor = engine::color::kBlack,
                                engine::HAlign horizontal = engine::HAlign::Center,
                                engine::VAlign vertical = engine::VAlign::Top);

    void setString(std::string_view text);
    // Of the letters alone.
    void setColor(engine::Color color) { mLabel->setColor(color); }
    void setFontSize(float size);

private:
    void renderOutline();

    engine::RefPtr<engine::SystemLabel> mLabel;
    engine::RefPtr<Node> mOutline;
    float mOutlineWidth;
    engine::Color mOutlineColor;
};
