/*
 * Draws and measures text with a BitmapFont that is loaded once, in the constructor. Label asks
 * for line sizes through the overrides, and draw() follows the layout that comes from it.
 */
#include "engine/draw/BitmapLabel.h"

#include "engine/draw/BitmapFont.h"
#include "engine/draw/Canvas.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string_view text, std::string_view fontFile)
    : Label(text), mFontFile(fontFile), mFont(BitmapFont::load(fontFile)) {}

BitmapLabel* BitmapLabel::create(std::string_view text, std::string_view fontFile) {
    return make<BitmapLabel>(text, fontFile);
}

void BitmapLabel::draw(const Canvas& canvas) {
    if (!mFont) return;
    const float shrink = layout().shrink;
    for (const Line& line : layout().lines) {
        if (!canvas.shows(line.area)) continue;
        // The origin moves to the line's top-left corner, but y still points up here.
        const Canvas fromTopLeft = canvas.within({shrink, 0, 0, shrink, line.area.minX(), line.area.maxY()});
        // Snapping the line as a whole keeps the spacing between its letters.
        const Canvas pen = fromTopLeft.snappedAt({});
        mFont->typeset(line.text, [&pen](const BitmapFont::Glyph& glyph, float penX) {
            // The lower left corner: an offset of 3 and a height of 10 give y = -13.
            const Point corner{penX + glyph.offset.x, -glyph.offset.y - glyph.source.size.height};
            pen.drawTexture(*glyph.page, glyph.source, {corner, glyph.source.size});
        });
    }
}

float BitmapLabel::lineWidth(std::string_view line) const {
    return mFont ? mFont->typeset(line) : 0;
}

float BitmapLabel::lineHeight() const {
    return mFont ? mFont->lineHeight() : 0;
}

}  // namespace engine
