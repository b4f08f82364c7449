// The table step: every .table source that TableId names becomes a .tab file. The others are lists that formulas use.
#pragma once

#include <filesystem>

#include "tools/pack/Product.h"

namespace pack {

class Studio;

// `code` is the folder that holds the game's core/ headers.
Products planTables(const std::filesystem::path& folder, const std::filesystem::path& code, const Studio& studio);

}  // namespace pack
