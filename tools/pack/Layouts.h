// The layout step: every <Name>.xml is checked and packed as <Name>.ccbi.
#pragma once

#include <filesystem>

#include "tools/pack/Product.h"

namespace pack {

Products planLayouts(const std::filesystem::path& folder);

}  // namespace pack
