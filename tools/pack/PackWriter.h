// Brings a pack folder into line with the planned products, touching only the files that changed.
#pragma once

#include <filesystem>

#include "tools/pack/Product.h"

namespace pack {

// Throws unless every bare name is defined once and every reference resolves.
void checkNames(const Products& products);

struct WriteCounts {
    int written = 0;
    int baked = 0;
    int removed = 0;
};

// Fills `folder`/phone. Baked files are also kept in `cache` under their recipe's hash, for every build to share.
WriteCounts writePack(const Products& products, const std::filesystem::path& folder,
                      const std::filesystem::path& cache);

}  // namespace pack
