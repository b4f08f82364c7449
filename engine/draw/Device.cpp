#include "engine/draw/Device.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/draw/Texture.h"

namespace engine {
namespace {

// Linear filtering skips pixels below half size, so a picture shown that small is drawn from a reduced copy.
int reductionFor(const Quad& quad) {
    const float scale =
        std::max(quad.across.length() / quad.source.size.width, quad.down.length() / quad.source.size.height);
    return scale < 0.25f ? 4 : scale < 0.5f ? 2 : 1;
}

}  // namespace

Size Device::outputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(mRenderer, &width, &height);
    return {width, height};
}

Image Device::readPixels() {
    flush();
    const SDL_Rect whole = rounded({Point{}, outputSize()});
    Image image(whole.w, whole.h);
    if (SDL_RenderReadPixels(mRenderer, &whole, sdl::kPixelFormat, image.data(), sdl::pitchOf(image)) != 0) return {};
    return image;
}

void Device::beginFrame(Pixel background) {
    std::erase_if(mUploads, [](const auto& entry) { return !entry.second.original; });
    mClip = {};
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_SetRenderDrawColor(mRenderer, background.r, background.g, background.b, background.a);
    SDL_RenderClear(mRenderer);
}

void Device::draw(const Quad& quad, const Rect& clip) {
    if (clip != mClip) {
        const SDL_Rect area = rounded(clip);
        // An empty rectangle would switch clipping off.
        if (SDL_RectEmpty(&area)) return;
        flush();
        mClip = clip;
        SDL_RenderSetClipRect(mRenderer, &area);
    }
    submit(quad);
}

void Device::flush() {
    if (mVertices.empty()) return;
    if (mBatchTexture) {
        SDL_SetTextureBlendMode(mBatchTexture, modeOf(mBatchBlend));
    } else {
        SDL_SetRenderDrawBlendMode(mRenderer, modeOf(mBatchBlend));
    }
    SDL_RenderGeometry(mRenderer, mBatchTexture, mVertices.data(), static_cast<int>(mVertices.size()), mIndices.data(),
                       static_cast<int>(mIndices.size()));
    mVertices.clear();
    mIndices.clear();
}

SDL_Rect Device::rounded(const Rect& rect) {
    // Just off the half, where centred pictures often lie and a rounding error would decide.
    const auto nearest = [](float edge) { return static_cast<int>(std::floor(edge + 0.51f)); };
    const int left = nearest(rect.minX());
    const int top = nearest(rect.minY());
    return {left, top, nearest(rect.maxX()) - left, nearest(rect.maxY()) - top};
}

SDL_BlendMode Device::modeOf(Blend blend) {
    return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

sdl::Owned<SDL_Texture> Device::upload(const Image& image, Uint32 format) const {
    if (image.empty()) return nullptr;
    sdl::Owned<SDL_Texture> texture(
        SDL_CreateTexture(mRenderer, format, SDL_TEXTUREACCESS_STATIC, image.width(), image.height()));
    if (!texture) {
        logError("Cannot create a texture: ", SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture.get(), nullptr, image.data(), sdl::pitchOf(image));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void Device::submit(const Quad& quad) {
    SDL_Texture* texture = quad.texture ? uploaded(*quad.texture, reductionFor(quad)) : nullptr;
    if (quad.texture && !texture) return;
    if (texture != mBatchTexture || quad.blend != mBatchBlend) flush();
    mBatchTexture = texture;
    mBatchBlend = quad.blend;

    const auto first = static_cast<int>(mVertices.size());
    mIndices.insert(mIndices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    const Size whole = quad.texture ? quad.texture->size() : Size{1, 1};
    const SDL_Color color{quad.tint.r, quad.tint.g, quad.tint.b, quad.opacity};
    for (const Point unit : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
        const Point position = quad.corner + quad.across * unit.x + quad.down * unit.y;
        const Point texel = quad.source.origin + quad.source.size.at(unit.x, unit.y);
        mVertices.push_back({{position.x, position.y}, color, {texel.x / whole.width, texel.y / whole.height}});
    }
}

SDL_Texture* Device::uploaded(const Texture& texture, int reduction) {
    const auto [entry, isNew] = mUploads.try_emplace({texture.id(), reduction});
    if (isNew) {
        const auto reduced = [reduction](int side) { return (side + reduction - 1) / reduction; };
        const Image image = texture.pixels();
        entry->second = {&texture,
                         upload(image.scaled(reduced(image.width()), reduced(image.height())), sdl::kPixelFormat)};
    }
    return entry->second.texture.get();
}

}  // namespace engine
