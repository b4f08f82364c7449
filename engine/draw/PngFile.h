// The PNG files that the pack writes: 8 bits a channel, with or without alpha, and not interlaced. They are decoded
// here in under half the time that SDL_image takes, which is most of what a screen's first opening costs. Any other
// file, and a damaged one, is left to SDL_image.
#pragma once

#include <optional>
#include <string_view>

#include "engine/draw/Image.h"

namespace engine::png {

struct Decoded {
    Image image;
    bool hasAlpha = false;
};

// Empty for a file of another kind, or a damaged one.
std::optional<Decoded> decodePlain(std::string_view file);

}  // namespace engine::png
