// The lengths of a layout file: sums of points and of shares of the parent or the window, such as "50% + 12",
// "0.3H - 40" or "W/640".
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {

// `parentLength` is what 100% stands for. Nothing when the text is not a length.
std::optional<float> parseLength(std::string_view text, float parentLength, Size window);

}  // namespace engine
