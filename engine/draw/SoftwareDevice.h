// The device for SDL's software renderer, whose triangles are slow and unfiltered. It scales each picture smoothly to
// the size at which it is shown, keeps the result for a while, and copies that.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <optional>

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
    bool holds(const Texture& texture) const override;
    void submit(const Quad& quad) override;
    void prepare(const Quad& quad) override;

private:
    struct Shape {
        int width = 0;
        int height = 0;
        bool mirroredX = false;
        bool mirroredY = false;
        bool rotated = false;

        // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the 0 that orderings compare with for a pointer.
        auto operator<=>(const Shape&) const = default;
    };
    struct CopyKey {
        std::uint64_t texture;
        std::array<int, 4> source;
        Shape shape;

        auto operator<=>(const CopyKey&) const = default;  // NOLINT(modernize-use-nullptr)
    };
    struct Copy {
        // A copy that is drawn rotated has the first, an upright one the second.
        Image image;
        sdl::Owned<SDL_Texture> texture;
        bool opaque = false;
        // Made before its picture was decoded, and not filled in yet.
        bool isBlank = false;
        std::uint64_t lastFrame = 0;
    };

    // Or, if it doesn't draw, only makes the copy that the quad will be drawn from.
    void handle(const Quad& quad, bool draws);
    void drawUpright(const Quad& quad, bool draws);
    void drawRotated(const Quad& quad, bool draws);
    void paste(SDL_Texture* picture, bool opaque, const Quad& quad, const SDL_Rect& area);
    // The quad's picture in that shape; empty when there is nothing to draw. Only drawing waits for the picture.
    const Copy& copyFor(const Quad& quad, const Shape& shape, bool draws);
    // The part of a picture of that size that a source rectangle covers.
    static std::optional<SDL_Rect> partOf(Size picture, const SDL_Rect& source);
    Copy blankCopy(const std::optional<SDL_Rect>& part, const Shape& shape) const;
    static void fill(Copy& copy, const Image& whole, const SDL_Rect& source, const Shape& shape);
    static std::size_t bytesOf(const Shape& shape);
    std::size_t copiedBytes() const;
    void dropCopiesOverBudget();

    std::map<CopyKey, Copy> mCopies;
    std::uint64_t mFrame = 0;
};

}  // namespace engine
