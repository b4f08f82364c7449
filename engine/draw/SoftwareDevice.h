// The device for SDL's software renderer, whose triangles are slow and unfiltered. It scales each picture smoothly to
// the size at which it is shown, keeps the result for a while, and copies that.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <unordered_map>

#include "engine/draw/Device.h"

namespace engine {

// A software renderer with a surface of its own.
struct OffscreenTarget {
    OffscreenTarget(int width, int height, Uint32 format);

    sdl::Owned<SDL_Surface> surface;
    sdl::Owned<SDL_Renderer> renderer;
};

class SoftwareDevice : public Device {
public:
    using Device::Device;

    void beginFrame(Pixel background) override;

protected:
    void submit(const Quad& quad) override;

private:
    struct Decoded {
        WeakRef<const Texture> original;
        Image image;
    };
    struct CopyKey {
        std::uint64_t texture;
        std::array<int, 4> source;
        int width;
        int height;
        bool mirroredX;
        bool mirroredY;

        auto operator<=>(const CopyKey&) const = default;
    };
    struct Copy {
        Image image;
        // Made once the copy is drawn upright.
        sdl::Owned<SDL_Texture> texture;
        bool opaque = false;
        std::uint64_t lastFrame = 0;
    };

    void drawUpright(const Quad& quad);
    void drawRotated(const Quad& quad);
    void paste(SDL_Texture* picture, bool opaque, const Quad& quad, const SDL_Rect& area);
    // The quad's picture at that size; empty when there is nothing to draw.
    Copy& copyFor(const Quad& quad, int width, int height, bool mirroredX, bool mirroredY);
    Copy makeCopy(const Texture& texture, const CopyKey& key);

    std::unordered_map<std::uint64_t, Decoded> mDecoded;
    std::map<CopyKey, Copy> mCopies;
    std::uint64_t mFrame = 0;
};

}  // namespace engine
