// Points, sizes, rectangles and affine transforms. In the scene, y points up and a rectangle's origin is its
// bottom-left corner.
#pragma once

#include <type_traits>

namespace engine {

template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto atX, Number auto atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    float length() const;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto wide, Number auto high)
        : width(static_cast<float>(wide)), height(static_cast<float>(high)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // The point at these fractions of the width and the height.
    constexpr Point at(float across, float up) const { return {width * across, height * up}; }
    constexpr Point center() const { return at(0.5f, 0.5f); }
};

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : origin(x, y), size(width, height) {}

    constexpr bool operator==(const Rect&) const = default;
    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }
    constexpr bool empty() const { return size.empty(); }

    // Edges count as inside.
    constexpr bool contains(Point point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return maxX() >= other.minX() && other.maxX() >= minX() && maxY() >= other.minY() && other.maxY() >= minY();
    }
    // Empty when the two do not overlap.
    Rect intersection(const Rect& other) const;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    constexpr Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    // The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;

    // This mapping followed by the outer one.
    constexpr Transform then(const Transform& outer) const {
        const Point shift = outer.apply(Point{tx, ty});
        return {outer.a * a + outer.c * b,
                outer.b * a + outer.d * b,
                outer.a * c + outer.c * d,
                outer.b * c + outer.d * d,
                shift.x,
                shift.y};
    }
    // A transform that flattens the plane has no inverse; it yields one that maps every point far out of sight.
    Transform inverted() const;
};

// Anchor points.
namespace anchor {
inline constexpr Point kBottomLeft{0, 0};
inline constexpr Point kBottom{0.5f, 0};
inline constexpr Point kBottomRight{1, 0};
inline constexpr Point kLeft{0, 0.5f};
inline constexpr Point kCenter{0.5f, 0.5f};
inline constexpr Point kRight{1, 0.5f};
inline constexpr Point kTopLeft{0, 1};
inline constexpr Point kTop{0.5f, 1};
inline constexpr Point kTopRight{1, 1};
}  // namespace anchor

}  // namespace engine
