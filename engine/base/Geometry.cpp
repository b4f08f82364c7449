/*
 * Holds the geometry that is not constexpr in the header: lengths, rectangle overlap, and mapping
 * boxes through a transform or undoing one.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Point::length() const {
    return std::hypot(x, y);
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(minX(), other.minX());
    const float bottom = std::max(minY(), other.minY());
    // Clamping to zero keeps the size from going negative when the rectangles lie apart.
    return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
            std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
}

Rect Transform::apply(const Rect& rect) const {
    const Point corner = apply(rect.origin);
    const Point across{a * rect.size.width, b * rect.size.width};
    const Point up{c * rect.size.height, d * rect.size.height};
    // Each mapped edge moves the minimum only where it points to the negative side. A quarter turn
    // (a=0, b=1, c=-1, d=0) takes the box 0, 0, 2, 1 to -1, 0, 1, 2.
    return {corner.x + std::min(0.0f, across.x) + std::min(0.0f, up.x),
            corner.y + std::min(0.0f, across.y) + std::min(0.0f, up.y), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverted() const {
    constexpr float kFarAway = -1e9f;
    const float determinant = a * d - b * c;
    // Also catches subnormal, infinite and NaN determinants, not just zero.
    if (!std::isnormal(determinant)) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace engine
