// The art step: pictures (.png, .jpg), sheets of animation frames (.plist) and bitmap fonts (.fnt).
#pragma once

#include <filesystem>

#include "tools/pack/Product.h"

namespace pack {

class Studio;

Products planArt(const std::filesystem::path& folder, const Studio& studio);

}  // namespace pack
