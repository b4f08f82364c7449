#include "engine/draw/SoftwareDevice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw/Texture.h"

namespace engine {
namespace {

constexpr std::uint64_t kFramesKept = 30;
constexpr float kLongestCopySide = 4096;
// How far, in pixels, an edge may lean and still count as straight.
constexpr float kLean = 0.05f;
// The cosine between two edges up to which they count as square.
constexpr float kSquareness = 0.02f;

bool isCopyable(const Quad& quad) {
    return quad.texture && std::max(quad.across.length(), quad.down.length()) <= kLongestCopySide;
}

// Cuts an upright quad down to the pixels of its texture that reach the output.
Quad visiblePart(Quad quad, Size output) {
    const Point stretch{quad.across.x / quad.source.size.width, quad.down.y / quad.source.size.height};
    const Point shift = quad.corner - Point{quad.source.minX() * stretch.x, quad.source.minY() * stretch.y};
    const Transform toOutput{stretch.x, 0, 0, stretch.y, shift.x, shift.y};
    const Rect seen = toOutput.inverted().apply(Rect{Point{}, output});
    const Point first{std::floor(seen.minX()), std::floor(seen.minY())};
    quad.source =
        quad.source.intersection({first, {std::ceil(seen.maxX()) - first.x, std::ceil(seen.maxY()) - first.y}});
    quad.corner = toOutput.apply(quad.source.origin);
    quad.across = {quad.source.size.width * stretch.x, 0};
    quad.down = {0, quad.source.size.height * stretch.y};
    return quad;
}

}  // namespace

OffscreenTarget::OffscreenTarget(int width, int height, Uint32 format)
    : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, format)),
      renderer(SDL_CreateSoftwareRenderer(surface.get())) {}

void SoftwareDevice::beginFrame(Pixel background) {
    ++mFrame;
    std::erase_if(mDecoded, [](const auto& entry) { return !entry.second.original; });
    std::erase_if(mCopies, [this](const auto& entry) { return entry.second.lastFrame + kFramesKept < mFrame; });
    Device::beginFrame(background);
}

void SoftwareDevice::submit(const Quad& quad) {
    const bool upright = std::abs(quad.across.y) < kLean && std::abs(quad.down.x) < kLean;
    const float skew = std::abs(quad.across.x * quad.down.x + quad.across.y * quad.down.y);

    if (upright && (!quad.texture || isCopyable(quad))) {
        drawUpright(quad);
    } else if (const Quad part = upright ? visiblePart(quad, outputSize()) : Quad{}; isCopyable(part)) {
        drawUpright(part);
    } else if (isCopyable(quad) && skew <= kSquareness * quad.across.length() * quad.down.length()) {
        drawRotated(quad);
    } else {
        Device::submit(quad);
        flush();
    }
}

void SoftwareDevice::drawUpright(const Quad& quad) {
    const Point extent{quad.across.x, quad.down.y};
    const Point corner = quad.corner + Point{std::min(extent.x, 0.0f), std::min(extent.y, 0.0f)};
    const SDL_Rect area = rounded({corner, Size{std::abs(extent.x), std::abs(extent.y)}});
    if (SDL_RectEmpty(&area)) return;

    if (!quad.texture) {
        const bool covers = quad.opacity == kOpaque && quad.blend == Blend::Normal;
        SDL_SetRenderDrawBlendMode(renderer(), covers ? SDL_BLENDMODE_NONE : modeOf(quad.blend));
        SDL_SetRenderDrawColor(renderer(), quad.tint.r, quad.tint.g, quad.tint.b, quad.opacity);
        SDL_RenderFillRect(renderer(), &area);
    } else if (SDL_Texture* copy = prepareCopy(quad, area, extent.x < 0, extent.y < 0, false)) {
        SDL_RenderCopy(renderer(), copy, nullptr, &area);
    }
}

void SoftwareDevice::drawRotated(const Quad& quad) {
    const Size size{std::round(quad.across.length()), std::round(quad.down.length())};
    const Point center = quad.corner + (quad.across + quad.down) / 2;
    const SDL_Rect area = rounded({center - size.center(), size});
    const bool mirrored = quad.across.x * quad.down.y < quad.across.y * quad.down.x;
    const double degrees = std::atan2(quad.across.y, quad.across.x) * 180 / std::numbers::pi;
    if (SDL_Texture* copy = prepareCopy(quad, area, false, mirrored, true)) {
        SDL_RenderCopyEx(renderer(), copy, nullptr, &area, degrees, nullptr, SDL_FLIP_NONE);
    }
}

SDL_Texture* SoftwareDevice::prepareCopy(const Quad& quad, const SDL_Rect& area, bool mirroredX, bool mirroredY,
                                         bool rotated) {
    const SDL_Rect source = rounded(quad.source);
    const CopyKey key{quad.texture->id(), {source.x, source.y, source.w, source.h}, area.w, area.h, mirroredX,
                      mirroredY};
    const auto [entry, isNew] = mCopies.try_emplace(key);
    Copy& copy = entry->second;
    if (isNew) copy = makeCopy(*quad.texture, key);
    copy.lastFrame = mFrame;
    if (!copy.texture) return nullptr;

    const bool covers = copy.opaque && !rotated && quad.opacity == kOpaque && quad.blend == Blend::Normal;
    SDL_SetTextureBlendMode(copy.texture.get(), covers ? SDL_BLENDMODE_NONE : modeOf(quad.blend));
    SDL_SetTextureColorMod(copy.texture.get(), quad.tint.r, quad.tint.g, quad.tint.b);
    SDL_SetTextureAlphaMod(copy.texture.get(), quad.opacity);
    return copy.texture.get();
}

SoftwareDevice::Copy SoftwareDevice::makeCopy(const Texture& texture, const CopyKey& key) {
    const auto [entry, isNew] = mDecoded.try_emplace(texture.id());
    if (isNew) entry->second = {&texture, texture.pixels()};
    const Image& whole = entry->second.image;

    const SDL_Rect bounds{0, 0, whole.width(), whole.height()};
    const SDL_Rect wanted{key.source[0], key.source[1], std::max(key.source[2], 1), std::max(key.source[3], 1)};
    SDL_Rect part;
    if (key.width <= 0 || key.height <= 0 || !SDL_IntersectRect(&wanted, &bounds, &part)) return {};

    const Image cropped = whole.cropped(part.x, part.y, part.w, part.h);
    Image image = cropped.scaled(key.width, key.height);
    image.mirror(key.mirroredX, key.mirroredY);
    return {upload(image, sdl::kPixelFormat), cropped.isOpaque()};
}

}  // namespace engine
