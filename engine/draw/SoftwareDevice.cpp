#include "engine/draw/SoftwareDevice.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/draw/Texture.h"

namespace engine {
namespace {

// Longer than a looping effect takes to come round to the same picture.
constexpr std::uint64_t kFramesKept = 90;
// Beyond this, the copies shown longest ago go. Whatever is being zoomed makes a new one in every frame.
constexpr std::size_t kCopyBudgetBytes = std::size_t{16} << 20;
constexpr float kLongestCopySide = 4096;
// How far, in pixels, an edge may lean and still count as straight.
constexpr float kLean = 0.05f;
// The cosine between two edges up to which they count as square.
constexpr float kSquareness = 0.02f;

bool isCopyable(const Quad& quad) {
    return quad.texture && std::max(quad.across.length(), quad.down.length()) <= kLongestCopySide;
}

bool isOpaque(const Image& image, const SDL_Rect& part) {
    for (int y = part.y; y < part.y + part.h; ++y) {
        const Pixel* row = &image.at(part.x, y);
        if (std::any_of(row, row + part.w, [](const Pixel& pixel) { return pixel.a != kOpaque; })) return false;
    }
    return true;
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
    std::erase_if(mCopies, [&](const auto& entry) { return entry.second.lastFrame + kFramesKept < mFrame; });
    dropCopiesOverBudget();
    Device::beginFrame(background);
}

bool SoftwareDevice::holds(const Texture& texture) const {
    const auto first = mCopies.lower_bound({texture.id(), {}, {}});
    return first != mCopies.end() && first->first.texture == texture.id();
}

void SoftwareDevice::submit(const Quad& quad) {
    handle(quad, true);
}

void SoftwareDevice::prepare(const Quad& quad) {
    handle(quad, false);
}

void SoftwareDevice::handle(const Quad& quad, bool draws) {
    const bool upright = std::abs(quad.across.y) < kLean && std::abs(quad.down.x) < kLean;
    const float skew = std::abs(quad.across.x * quad.down.x + quad.across.y * quad.down.y);

    if (upright && (!quad.texture || isCopyable(quad))) {
        drawUpright(quad, draws);
    } else if (const Quad part = upright ? visiblePart(quad, outputSize()) : Quad{}; isCopyable(part)) {
        drawUpright(part, draws);
    } else if (isCopyable(quad) && skew <= kSquareness * quad.across.length() * quad.down.length()) {
        drawRotated(quad, draws);
    } else if (draws) {
        Device::submit(quad);
        sendBatch();
    }
}

void SoftwareDevice::drawUpright(const Quad& quad, bool draws) {
    const Point extent{quad.across.x, quad.down.y};
    const Point corner = quad.corner + Point{std::min(extent.x, 0.0f), std::min(extent.y, 0.0f)};
    const SDL_Rect area = rounded({corner, Size{std::abs(extent.x), std::abs(extent.y)}});
    if (SDL_RectEmpty(&area)) return;

    if (!quad.texture) {
        if (!draws) return;
        const bool covers = quad.opacity == kOpaque && quad.blend == Blend::Normal;
        SDL_SetRenderDrawBlendMode(renderer(), covers ? SDL_BLENDMODE_NONE : modeOf(quad.blend));
        SDL_SetRenderDrawColor(renderer(), quad.tint.r, quad.tint.g, quad.tint.b, quad.opacity);
        SDL_RenderFillRect(renderer(), &area);
        return;
    }
    const Copy& copy =
        copyFor(quad, {.width = area.w, .height = area.h, .mirroredX = extent.x < 0, .mirroredY = extent.y < 0}, draws);
    if (!draws) return;
    paste(copy.texture.get(), copy.opaque, quad, area);
}

// SDL takes several times as long to turn a picture itself.
void SoftwareDevice::drawRotated(const Quad& quad, bool draws) {
    const auto pixels = [](float length) { return static_cast<int>(std::lround(length)); };
    const bool mirrored = quad.across.x * quad.down.y < quad.across.y * quad.down.x;
    const Copy& copy = copyFor(quad,
                               {.width = pixels(quad.across.length()),
                                .height = pixels(quad.down.length()),
                                .mirroredY = mirrored,
                                .rotated = true},
                               draws);
    if (!draws) return;

    const Size bounds{std::abs(quad.across.x) + std::abs(quad.down.x), std::abs(quad.across.y) + std::abs(quad.down.y)};
    const SDL_Rect area = rounded({quad.corner + (quad.across + quad.down) / 2 - bounds.center(), bounds});
    const Image turned = copy.image.rotated(std::atan2(quad.across.y, quad.across.x), area.w, area.h);
    paste(upload(turned, sdl::kPixelFormat).get(), false, quad, area);
}

void SoftwareDevice::paste(SDL_Texture* picture, bool opaque, const Quad& quad, const SDL_Rect& area) {
    if (!picture) return;
    const bool covers = opaque && quad.opacity == kOpaque && quad.blend == Blend::Normal;
    SDL_SetTextureBlendMode(picture, covers ? SDL_BLENDMODE_NONE : modeOf(quad.blend));
    SDL_SetTextureColorMod(picture, quad.tint.r, quad.tint.g, quad.tint.b);
    SDL_SetTextureAlphaMod(picture, quad.opacity);
    SDL_RenderCopy(renderer(), picture, nullptr, &area);
}

const SoftwareDevice::Copy& SoftwareDevice::copyFor(const Quad& quad, const Shape& shape, bool draws) {
    const SDL_Rect source = rounded(quad.source);
    const auto [entry, isNew] =
        mCopies.try_emplace({quad.texture->id(), {source.x, source.y, source.w, source.h}, shape});
    Copy& copy = entry->second;
    if (isNew) copy = blankCopy(partOf(quad.texture->size(), source), shape);
    // The memory is made ready while the picture is being decoded, which is waited for only to draw it.
    if (copy.isBlank && (draws || quad.texture->isDecoded())) {
        fill(copy, *quad.texture->pixels(), source, shape);
    }
    copy.lastFrame = mFrame;
    return copy;
}

std::optional<SDL_Rect> SoftwareDevice::partOf(Size picture, const SDL_Rect& source) {
    const SDL_Rect bounds = rounded({Point{}, picture});
    const SDL_Rect wanted{source.x, source.y, std::max(source.w, 1), std::max(source.h, 1)};
    SDL_Rect part;
    if (!SDL_IntersectRect(&wanted, &bounds, &part)) return std::nullopt;
    return part;
}

SoftwareDevice::Copy SoftwareDevice::blankCopy(const std::optional<SDL_Rect>& part, const Shape& shape) const {
    if (shape.width <= 0 || shape.height <= 0 || !part) return {};
    Copy copy;
    copy.isBlank = true;
    if (shape.rotated) {
        copy.image = Image(shape.width, shape.height);
    } else {
        copy.texture = createTexture(shape.width, shape.height, sdl::kPixelFormat, SDL_TEXTUREACCESS_STREAMING);
    }
    return copy;
}

void SoftwareDevice::fill(Copy& copy, const Image& whole, const SDL_Rect& source, const Shape& shape) {
    copy.isBlank = false;
    const std::optional<SDL_Rect> part = partOf({whole.width(), whole.height()}, source);
    if (!part) {
        copy = {};
        return;
    }
    if (shape.rotated) {
        sdl::scaleOnto(whole, *part, *sdl::viewOf(copy.image));
        copy.image.mirror(shape.mirroredX, shape.mirroredY);
        return;
    }
    // Straight into the texture's memory: backdrops, the largest pictures, are mostly shown just as they are.
    SDL_Surface* target = nullptr;
    if (!copy.texture || SDL_LockTextureToSurface(copy.texture.get(), nullptr, &target) != 0) {
        copy.texture.reset();
        return;
    }
    sdl::scaleOnto(whole, *part, *target);
    sdl::mirror(*target, shape.mirroredX, shape.mirroredY);
    SDL_UnlockTexture(copy.texture.get());
    copy.opaque = isOpaque(whole, *part);
}

// The copies that were shown longest ago go first, so that those of a looping effect outlast the one-off sizes of
// whatever is being zoomed.
void SoftwareDevice::dropCopiesOverBudget() {
    std::size_t bytes = copiedBytes();
    if (bytes <= kCopyBudgetBytes) return;
    std::vector<std::map<CopyKey, Copy>::iterator> byAge;
    byAge.reserve(mCopies.size());
    for (auto copy = mCopies.begin(); copy != mCopies.end(); ++copy) byAge.push_back(copy);
    std::ranges::sort(byAge, {}, [](const auto& copy) { return copy->second.lastFrame; });
    for (const auto& copy : byAge) {
        if (bytes <= kCopyBudgetBytes) break;
        bytes -= bytesOf(copy->first.shape);
        mCopies.erase(copy);
    }
}

std::size_t SoftwareDevice::bytesOf(const Shape& shape) {
    return static_cast<std::size_t>(shape.width * shape.height) * sizeof(Pixel);
}

std::size_t SoftwareDevice::copiedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, copy] : mCopies) bytes += bytesOf(key.shape);
    return bytes;
}

}  // namespace engine
