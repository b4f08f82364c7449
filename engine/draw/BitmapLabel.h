// A label set in the pictured letters of a .fnt font. With a missing font it has no size and draws nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/Label.h"

namespace engine {

class BitmapFont;

class BitmapLabel : public Label {
public:
    explicit BitmapLabel(std::string_view text = {}, std::string_view fontFile = {});
    static BitmapLabel* create(std::string_view text, std::string_view fontFile);

    const std::string& fontFile() const { return mFontFile; }

protected:
    void draw(const Canvas& canvas) override;
    float lineWidth(std::string_view line) const override;
    float lineHeight() const override;

private:
    std::string mFontFile;
    std::shared_ptr<const BitmapFont> mFont;
};

}  // namespace engine
