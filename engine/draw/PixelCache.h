// The decoded pixels of the picture files that were wanted last, up to a budget, and the few threads that decode them
// ahead of their use. Render thread only.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/draw/Image.h"

namespace engine {

class Texture;

class PixelCache {
public:
    // Enough for the effects of one fight.
    static constexpr std::size_t kBudgetBytes = std::size_t{44} << 20;

    PixelCache() = delete;

    static void decodeAhead(const Texture& texture);
    // Decodes the texture's file, or waits for the thread that is at it. Empty if the file is damaged.
    static std::shared_ptr<const Image> pixelsOf(const Texture& texture);
    // Whether pixelsOf() would return at once.
    static bool isDecoded(const Texture& texture);
    static void forget(const Texture& texture);

    static std::size_t bytes();
};

}  // namespace engine
