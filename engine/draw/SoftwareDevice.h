// The device for SDL's software renderer, whose triangles are slow and unfiltered. It scales each picture smoothly to
// the size at which it is shown, tints and fades it as it is shown, keeps the result for a while, and copies that.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Color.h"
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
    // For the software renderer of a window.
    explicit SoftwareDevice(SDL_Renderer* renderer) : Device(renderer) {}
    explicit SoftwareDevice(const OffscreenTarget& target)
        : Device(target.renderer.get()), mTargetSurface(target.surface.get()) {}

    void beginFrame(Pixel background) override;

protected:
    bool holds(const Texture& texture) const override;
    void submit(const Quad& quad) override;
    void prepare(const Quad& quad) override;
    void finishPreparing() override;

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
    // What the colours and the opacity of a copy are multiplied by: SDL blends a picture that it has to tint or fade
    // itself several times as slowly as one that is ready.
    struct Modulation {
        Color tint;
        Opacity opacity = kOpaque;

        bool isNone() const { return tint == color::kWhite && opacity == kOpaque; }
        auto operator<=>(const Modulation&) const = default;  // NOLINT(modernize-use-nullptr)
    };
    struct CopyKey {
        std::uint64_t texture;
        std::array<int, 4> source;
        Shape shape;
        Modulation modulation;

        auto operator<=>(const CopyKey&) const = default;  // NOLINT(modernize-use-nullptr)
    };
    struct Turn {
        float angle = 0;
        int width = 0;
        int height = 0;
        sdl::Owned<SDL_Texture> texture;
        std::uint64_t lastFrame = 0;
    };
    struct Copy {
        // A copy that is drawn rotated has the first, an upright one the second.
        Image image;
        sdl::Owned<SDL_Texture> texture;
        // A picture that is shown just as it is needs no copy: it is drawn from its decoded pixels, which this keeps.
        bool isDirect = false;
        std::shared_ptr<const Image> pixels;
        sdl::Owned<SDL_Surface> view;
        // The image turned as it was drawn lately: beams, say, keep their angles for a while.
        std::vector<Turn> turns;
        bool opaque = false;
        // Made before its picture was decoded, and not filled in yet.
        bool isBlank = false;
        std::uint64_t lastFrame = 0;
    };

    using Copies = std::map<CopyKey, Copy>;

    // Or, if it doesn't draw, only makes the copy that the quad will be drawn from.
    void handle(const Quad& quad, bool draws);
    void drawUpright(const Quad& quad, bool draws);
    void drawRotated(const Quad& quad, bool draws);
    // The rotated copy turned by that angle, within an area of that size.
    SDL_Texture* turned(Copy& copy, float angle, const SDL_Rect& area) const;
    void paste(SDL_Texture* picture, bool opaque, Blend blend, const SDL_Rect& area);
    // Onto the renderer's surface itself, after what the renderer has queued.
    void blit(SDL_Surface* picture, bool opaque, Blend blend, const SDL_Rect& area);
    SDL_Surface* targetSurface() const;
    // The quad's picture in that shape, tinted and faded; empty when there is nothing to draw. Only drawing waits for
    // the picture.
    Copy& copyFor(const Quad& quad, const Shape& shape, bool draws);
    // The part of a picture of that size that a source rectangle covers.
    static std::optional<SDL_Rect> partOf(Size picture, const SDL_Rect& source);
    Copy blankCopy(const std::optional<SDL_Rect>& part, const Shape& shape) const;
    // The copy of the same part in the same shape, but tinted or faded otherwise, whose memory may be filled anew for
    // the key: the one shown last, but not in this frame, such as the last step of a fade. Or none.
    Copies::iterator reusableCopy(const CopyKey& key);
    // Only drawing fills the copy at once. Otherwise its pixels are set later, side by side with those of the frame's
    // other copies.
    void fill(Copy& copy, const std::shared_ptr<const Image>& pixels, const SDL_Rect& source, const CopyKey& key,
              bool draws);
    void paint(bool draws, std::function<void()> job);
    static std::size_t bytesOf(const CopyKey& key, const Copy& copy);
    std::size_t copiedBytes() const;
    void dropCopiesOverBudget();

    // Null for a window's, which the window has.
    SDL_Surface* mTargetSurface = nullptr;
    Copies mCopies;
    std::uint64_t mFrame = 0;
    // What fills the copies made while preparing. Each job holds on to its copy, so from the first preparation to the
    // painting no copy is erased, moved or filled otherwise: until then, only the one just made may go again.
    std::vector<std::function<void()>> mPainting;
    // Those whose memory the painting fills.
    std::vector<SDL_Texture*> mLocked;
};

}  // namespace engine
