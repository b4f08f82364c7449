/*
 * Makes an outline by painting the letters many times, shifted around a circle, into a texture
 * behind the real label. The texture is a snapshot, so setString() and setFontSize() both end in
 * renderOutline(), which also resizes the node. A new letter colour needs no repaint, because the
 * outline has its own.
 */
#include "framework/widget/LabelTTFFont.h"

#include <cmath>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/draw/RenderTexture.h"

namespace {

// How often the letters are painted around a circle to make their outline.
constexpr int kOutlinePasses = 24;

}  // namespace

LabelTTFFont::LabelTTFFont(engine::SystemLabel* label, float outlineWidth, engine::Color outlineColor)
    : mLabel(addChild(label)), mOutlineWidth(outlineWidth), mOutlineColor(outlineColor) {
    setCascading(true);
    renderOutline();
}

LabelTTFFont* LabelTTFFont::create(std::string_view text, std::string_view font, float fontSize, float outlineWidth,
                                   engine::Color outlineColor, engine::HAlign horizontal, engine::VAlign vertical) {
    auto* label = engine::SystemLabel::create(text, font, fontSize, {}, horizontal, vertical);
    return engine::make<LabelTTFFont>(label, outlineWidth, outlineColor);
}

void LabelTTFFont::setString(std::string_view text) {
    // Unchanged text saves the 24 paints of a new outline.
    if (text == mLabel->text()) return;
    mLabel->setText(text);
    renderOutline();
}

void LabelTTFFont::setFontSize(float size) {
    mLabel->setFontSize(size);
    renderOutline();
}

void LabelTTFFont::renderOutline() {
    removeChild(mOutline);
    // Leaves room for the outline on both sides: a label 100.5 wide with an outline of 2 gives a
    // width of 104.
    const engine::Size size{std::trunc(mLabel->width() + 2 * mOutlineWidth),
                            std::trunc(mLabel->height() + 2 * mOutlineWidth)};
    setContentSize(size);

    auto* outline = engine::RenderTexture::create(size);
    mOutline = addChild(outline, -1);
    if (outline) {
        outline->setPosition(size.center());
        const engine::Color letterColor = mLabel->color();
        // The label itself is the brush, so its colour is borrowed for the passes and put back
        // after them.
        mLabel->setColor(mOutlineColor);
        for (int pass = 0; pass < kOutlinePasses; ++pass) {
            // The passes are 15 degrees apart: pass 0 shifts the letters straight up by the
            // outline's width, pass 6 straight to the right.
            const double angle = 2 * std::numbers::pi * pass / kOutlinePasses;
            mLabel->setPosition(size.center() + engine::Point{std::sin(angle), std::cos(angle)} * mOutlineWidth);
            outline->paint(*mLabel, engine::Blend::Additive);
        }
        mLabel->setColor(letterColor);
    } else {
        engine::logWarning("no outline for a label of ", size.width, " x ", size.height);
    }
    // The passes leave the label off centre, and without a texture it still has to be placed in
    // the new size.
    mLabel->setPosition(size.center());
}
