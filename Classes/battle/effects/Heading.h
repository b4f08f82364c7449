// How to turn an effect so that it points along its way.
#pragma once

#include <cmath>
#include <numbers>

#include "engine/base/Geometry.h"

// The angle offset of a picture that points up, as all travelling effects do.
inline constexpr float kPointsUp = std::numbers::pi_v<float> / 2;

// A node's rotation, for a picture that at rest points `angleOffset` radians anticlockwise from the right.
inline float rotationAlong(engine::Point way, float angleOffset) {
    constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;
    return -(std::atan2(way.y, way.x) - angleOffset) * kDegreesPerRadian;
}
