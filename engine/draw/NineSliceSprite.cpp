/*
 * Cuts the picture and the content area into three columns and three rows with the same borders,
 * then draws each part of the picture into the matching cell. Corners keep their size as long as
 * the borders fit, edges stretch along one axis and the middle along both.
 */
#include "engine/draw/NineSliceSprite.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

using Cuts = std::array<float, 4>;

// Borders that would not fit are squeezed.
Cuts cut(float length, float first, float last) {
    // Both borders shrink in proportion: 20 and 40 in a length of 30 are halved, which gives the
    // cuts 0, 10, 10 and 30.
    const float squeeze = first + last > length ? length / (first + last) : 1;
    return {0, first * squeeze, length - last * squeeze, length};
}

Rect cell(const Cuts& columns, const Cuts& rows, std::size_t column, std::size_t row) {
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

// Borders that meet leave nothing to stretch, so the middle takes the pixel that they meet at.
Rect atLeastOnePixel(Rect part) {
    // Borders that meet at 10.5 give the pixel from 10 to 11.
    if (part.size.width < 1) part = {std::floor(part.minX()), part.minY(), 1, part.size.height};
    if (part.size.height < 1) part = {part.minX(), std::floor(part.minY()), part.size.width, 1};
    return part;
}

}  // namespace

NineSliceSprite* NineSliceSprite::create(std::string_view picture, std::optional<Insets> insets) {
    auto* sprite = make<NineSliceSprite>(picture);
    sprite->mInsets = insets;
    return sprite;
}

Insets NineSliceSprite::insets() const {
    // Rounded down to whole pixels: a picture 32 wide gets borders of 10 and a middle of 12.
    const float side = std::floor(frame().size.width / 3);
    const float end = std::floor(frame().size.height / 3);
    return mInsets.value_or(Insets{side, end, side, end});
}

void NineSliceSprite::setFrame(SpriteFrame frame) {
    // Read before the base class takes the new frame, and put back afterwards. A size of 0 by 0
    // counts as none and is not put back.
    const Size size = contentSize();
    const bool sized = size != Size{};
    Sprite::setFrame(std::move(frame));
    if (sized) setContentSize(size);
}

void NineSliceSprite::draw(const Canvas& canvas) {
    if (contentSize().empty()) return;
    const Insets border = insets();
    const Cuts partColumns = cut(frame().size.width, border.left, border.right);
    // The bottom border comes first, because rows count upwards from y = 0.
    const Cuts partRows = cut(frame().size.height, border.bottom, border.top);
    const Cuts columns = cut(width(), border.left, border.right);
    const Cuts rows = cut(height(), border.bottom, border.top);
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        for (std::size_t column = 0; column + 1 < columns.size(); ++column) {
            drawPart(canvas, atLeastOnePixel(cell(partColumns, partRows, column, row)),
                     cell(columns, rows, column, row));
        }
    }
}

}  // namespace engine
