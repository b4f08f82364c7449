// Everything that a content folder makes, from all the steps.
#pragma once

#include <filesystem>

#include "tools/pack/Product.h"

namespace pack {

struct Sources {
    std::filesystem::path content;
    std::filesystem::path motifs;
    std::filesystem::path typefaces;
    std::filesystem::path code;  // The game's headers name the tables' columns.
};

Products planPack(const Sources& sources);

}  // namespace pack
