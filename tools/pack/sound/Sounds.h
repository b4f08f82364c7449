// The sound step: every score becomes an MP3 file.
#pragma once

#include <filesystem>

#include "tools/pack/Product.h"

namespace pack {

Products planSounds(const std::filesystem::path& folder);

}  // namespace pack
