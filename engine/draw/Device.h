// Turns quads into calls on an SDL renderer, and keeps the renderer's copies of the textures. Quads that follow each
// other with one texture go out as one batch. Everything here is in pixels, with y pointing down.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/draw/Sdl.h"

namespace engine {

class Texture;

struct Quad {
    // Null for a plain fill.
    const Texture* texture = nullptr;
    Rect source;
    // Where the source's top-left corner goes, and the two edges that start there.
    Point corner;
    Point across;
    Point down;
    Color tint;
    Opacity opacity = kOpaque;
    Blend blend = Blend::Normal;
};

class Device {
public:
    explicit Device(SDL_Renderer* renderer) : mRenderer(renderer) {}
    virtual ~Device() = default;

    // That of the renderer's viewport.
    Size outputSize() const;
    Image readPixels();

    virtual void beginFrame(Pixel background);
    // Quads wait for flush(), so that the pictures new to a frame are decoded side by side in the meantime.
    void draw(const Quad& quad, const Rect& clip);
    void flush();

protected:
    // The nearest whole pixels. Each edge is rounded by itself, so that neighbours meet without a seam.
    static SDL_Rect rounded(const Rect& rect);
    static SDL_BlendMode modeOf(Blend blend);

    SDL_Renderer* renderer() const { return mRenderer; }
    // Null, and reported, when the renderer can't make it.
    sdl::Owned<SDL_Texture> createTexture(int width, int height, Uint32 format, SDL_TextureAccess access) const;
    // Null for an empty image.
    sdl::Owned<SDL_Texture> upload(const Image& image, Uint32 format) const;
    // Whether the texture has been drawn lately, so that its pixels will probably not be asked for.
    virtual bool holds(const Texture& texture) const;
    virtual void submit(const Quad& quad);
    // Makes ahead what submit() will draw the quad from, as far as it can without waiting for the quad's picture.
    virtual void prepare(const Quad&) {}
    // Completes what prepare() began, once it has seen every quad of the frame.
    virtual void finishPreparing() {}
    void sendBatch();

private:
    struct Upload {
        WeakRef<const Texture> original;
        sdl::Owned<SDL_Texture> texture;
    };

    void clipTo(const SDL_Rect& area);
    SDL_Texture* uploaded(const Texture& texture, int reduction);

    SDL_Renderer* mRenderer;
    // By texture id and reduction.
    std::map<std::pair<std::uint64_t, int>, Upload> mUploads;
    std::vector<std::pair<Quad, SDL_Rect>> mWaiting;
    SDL_Rect mClip{};
    SDL_Texture* mBatchTexture = nullptr;
    Blend mBatchBlend = Blend::Normal;
    std::vector<SDL_Vertex> mVertices;
    std::vector<int> mIndices;
};

}  // namespace engine
