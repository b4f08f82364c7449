/*
 * Collects a frame's quads, then sends them to SDL in as few batches as their order allows. The
 * calls run beginFrame(), draw() for each quad, then flush(), which prepares the quads, submits
 * them in the order they came and sends the last batch. Quads join a batch while texture, blend
 * and clip stay the same. Textures are uploaded at their first use, in up to three sizes, and kept
 * by id and reduction.
 */
#include "engine/draw/Device.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/draw/Texture.h"

namespace engine {
namespace {

// Linear filtering skips pixels below half size, so a picture shown that small is drawn from a reduced copy.
int reductionFor(const Quad& quad) {
    // The axis that is shrunk less decides, so neither loses more detail than it must. For 100
    // texels across 40 pixels and 100 down 20, the scale is 0.4 and the half-size copy serves.
    const float scale =
        std::max(quad.across.length() / quad.source.size.width, quad.down.length() / quad.source.size.height);
    return scale < 0.25f ? 4 : scale < 0.5f ? 2 : 1;
}

// A picture shown at its own size would be blurred by lying between pixels.
bool isUnscaled(const Quad& quad) {
    constexpr float kTolerance = 0.01f;
    // Lengths are compared without their sign, so a mirrored picture still counts as unscaled, but
    // a turned one doesn't.
    const Point across{std::abs(quad.across.x) - quad.source.size.width, quad.across.y};
    const Point down{quad.down.x, std::abs(quad.down.y) - quad.source.size.height};
    return quad.texture && across.length() < kTolerance && down.length() < kTolerance;
}

// Filtering an enlarged part of a texture would draw in what lies beside it, so its edges keep half a pixel away.
Rect sampledPart(const Quad& quad) {
    const Size size = quad.source.size;
    if (size == quad.texture->size()) return quad.source;
    // For 10 texels over 40 pixels this is (1 - 0.25) / 2 = 0.375 texels at each end. At its own
    // size or smaller a part needs no margin, and the upper limit keeps a very thin part from
    // turning inside out.
    const auto margin = [](float texels, float pixels) { return std::clamp(1 - texels / pixels, 0.0f, texels) / 2; };
    const Point inset{margin(size.width, quad.across.length()), margin(size.height, quad.down.length())};
    return {quad.source.origin + inset, Size{size.width - 2 * inset.x, size.height - 2 * inset.y}};
}

}  // namespace

Size Device::outputSize() const {
    SDL_Rect viewport{};
    SDL_RenderGetViewport(mRenderer, &viewport);
    return {viewport.w, viewport.h};
}

Image Device::readPixels() {
    // Quads that still wait would be missing from the picture.
    flush();
    const SDL_Rect whole = rounded({Point{}, outputSize()});
    Image image(whole.w, whole.h);
    if (SDL_RenderReadPixels(mRenderer, nullptr, sdl::kPixelFormat, image.data(), sdl::pitchOf(image)) != 0) return {};
    return image;
}

void Device::beginFrame(Pixel background) {
    // Gives back the copies of textures that no longer exist.
    std::erase_if(mUploads, [](const auto& entry) { return !entry.second.original; });
    // Matches the clipping switched off below. No clip that draw() lets through equals an empty
    // one, so the first quad sets its own.
    mClip = {};
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_SetRenderDrawColor(mRenderer, background.r, background.g, background.b, background.a);
    SDL_RenderClear(mRenderer);
}

void Device::draw(const Quad& quad, const Rect& clip) {
    const SDL_Rect area = rounded(clip);
    // An empty rectangle would switch clipping off.
    if (SDL_RectEmpty(&area)) return;
    // A texture with a copy here is not decoded again.
    if (quad.texture && !holds(*quad.texture)) quad.texture->decodeAhead();
    // The quad holds a plain pointer, so its texture must live until flush().
    mWaiting.emplace_back(quad, area);
}

void Device::flush() {
    // Whatever need not wait for a picture is done while the pictures are being decoded.
    for (const auto& [quad, clip] : mWaiting) {
        if (quad.texture) prepare(quad);
    }
    finishPreparing();
    for (const auto& [quad, clip] : mWaiting) {
        clipTo(clip);
        submit(quad);
    }
    mWaiting.clear();
    sendBatch();
}

void Device::clipTo(const SDL_Rect& area) {
    if (SDL_RectEquals(&area, &mClip)) return;
    // The vertices gathered so far belong to the old clip and must go out under it.
    sendBatch();
    mClip = area;
    SDL_RenderSetClipRect(mRenderer, &area);
}

void Device::sendBatch() {
    if (mVertices.empty()) return;
    // SDL takes the blend mode from the texture if there is one, and from the renderer otherwise.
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

sdl::Owned<SDL_Texture> Device::createTexture(int width, int height, Uint32 format, SDL_TextureAccess access) const {
    sdl::Owned<SDL_Texture> texture(SDL_CreateTexture(mRenderer, format, access, width, height));
    if (!texture) {
        logError("Cannot create a texture: ", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

sdl::Owned<SDL_Texture> Device::upload(const Image& image, Uint32 format) const {
    if (image.empty()) return nullptr;
    sdl::Owned<SDL_Texture> texture = createTexture(image.width(), image.height(), format, SDL_TEXTUREACCESS_STATIC);
    if (texture) SDL_UpdateTexture(texture.get(), nullptr, image.data(), sdl::pitchOf(image));
    return texture;
}

bool Device::holds(const Texture& texture) const {
    // Keys are sorted by id and then by reduction, which is at least 1, so this finds the
    // texture's first copy of whatever size.
    const auto first = mUploads.lower_bound({texture.id(), 0});
    return first != mUploads.end() && first->first.first == texture.id();
}

void Device::submit(const Quad& quad) {
    SDL_Texture* texture = quad.texture ? uploaded(*quad.texture, reductionFor(quad)) : nullptr;
    // SDL would take a null texture for a plain fill and paint a solid box.
    if (quad.texture && !texture) return;
    if (texture != mBatchTexture || quad.blend != mBatchBlend) sendBatch();
    mBatchTexture = texture;
    mBatchBlend = quad.blend;

    const auto first = static_cast<int>(mVertices.size());
    // Two triangles that share the edge between the second and third corners; the loop below adds
    // the corners in the matching order.
    mIndices.insert(mIndices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    // Dividing by the full size gives shares from 0 to 1, which fit a reduced copy just as well.
    const Size whole = quad.texture ? quad.texture->size() : Size{1, 1};
    const Rect source = quad.texture ? sampledPart(quad) : Rect{};
    const SDL_Rect nearest = rounded({quad.corner, Size{}});
    // The corner alone moves to a whole pixel; at this size the edges then end on whole pixels
    // too.
    const Point corner = isUnscaled(quad) ? Point{nearest.x, nearest.y} : quad.corner;
    const SDL_Color color{quad.tint.r, quad.tint.g, quad.tint.b, quad.opacity};
    for (const Point unit : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
        const Point position = corner + quad.across * unit.x + quad.down * unit.y;
        const Point texel = source.origin + source.size.at(unit.x, unit.y);
        mVertices.push_back({{position.x, position.y}, color, {texel.x / whole.width, texel.y / whole.height}});
    }
}

SDL_Texture* Device::uploaded(const Texture& texture, int reduction) {
    const auto [entry, isNew] = mUploads.try_emplace({texture.id(), reduction});
    // The entry stays even when the upload fails, so a failure is not repeated at each draw.
    if (isNew) {
        // Rounds up, so that no side shrinks to nothing: 5 becomes 2 at a reduction of 4, and 1
        // stays 1.
        const auto reduced = [reduction](int side) { return (side + reduction - 1) / reduction; };
        auto image = texture.pixels();
        if (reduction > 1)
            image = std::make_shared<Image>(image->scaled(reduced(image->width()), reduced(image->height())));
        entry->second = {&texture, upload(*image, sdl::kPixelFormat)};
    }
    return entry->second.texture.get();
}

}  // namespace engine
