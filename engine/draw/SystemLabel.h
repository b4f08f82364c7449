// A label in an outline font, rasterised when it is first seen, at the size it has on the display.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/Label.h"

namespace engine {

class Texture;
class Typeface;

inline constexpr std::string_view kDefaultFont = "Arial-BoldMT";

class SystemLabel : public Label {
public:
    explicit SystemLabel(std::string_view text = {}, std::string_view font = kDefaultFont, float fontSize = 24);
    static SystemLabel* create(std::string_view text, float fontSize);
    static SystemLabel* create(std::string_view text, std::string_view font, float fontSize, Size box = {},
                               HAlign horizontal = HAlign::Left, VAlign vertical = VAlign::Top);

    void setFontName(std::string_view font);
    float fontSize() const { return mFontSize; }
    void setFontSize(float size);

    // Neither adds to the content size or takes the label's tint. A width or an offset of 0 removes it.
    void setOutline(float width, Color color = color::kBlack);
    void setShadow(Point offset, Color color = color::kBlack, Opacity opacity = kShadowOpacity);

    bool isRasterised() const { return mLetters != nullptr; }

protected:
    void draw(const Canvas& canvas) override;
    void invalidate() override;
    float lineWidth(std::string_view line) const override;
    float lineHeight() const override;

private:
    static constexpr Opacity kShadowOpacity = 160;

    bool needsRaster(Point density);
    void rasterise(Point density);

    std::shared_ptr<Typeface> mTypeface;
    float mFontSize;
    float mOutlineWidth = 0;
    Color mOutlineColor;
    Point mShadowOffset;
    Color mShadowColor;
    Opacity mShadowOpacity = 0;

    // White shapes, tinted as they are drawn; where they lie in the node; and their pixels per point.
    RefPtr<Texture> mLetters;
    RefPtr<Texture> mOutline;
    Rect mRasterArea;
    Point mRasterDensity;
    Point mLastDensity;
    std::uint64_t mLastFrame = 0;
};

}  // namespace engine
