#include "engine/draw/SoftwareDevice.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <span>
#include <vector>

#include "engine/draw/SideBySide.h"
#include "engine/draw/Texture.h"

namespace engine {
namespace {

// Longer than a looping effect takes to come round to the same picture.
constexpr std::uint64_t kFramesKept = 90;
// Beyond this, the copies shown longest ago go. Whatever is being zoomed makes a new one in every frame.
constexpr std::size_t kCopyBudgetBytes = std::size_t{16} << 20;
constexpr float kLongestCopySide = 4096;
// Angles at which one rotated copy is kept, for the beams of a spell that strikes several fighters at once.
constexpr std::size_t kMostTurns = 4;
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

// As SDL's blending would tint and fade them, rounding down, for a surface of the image's format.
void tintAndFade(SDL_Surface& surface, Color tint, Opacity opacity) {
    if (tint == color::kWhite && opacity == kOpaque) return;
    const auto times = [](std::uint8_t value, std::uint8_t factor) {
        return static_cast<std::uint8_t>(value * factor / 255);
    };
    for (int y = 0; y < surface.h; ++y) {
        auto* row = reinterpret_cast<Pixel*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch);
        for (Pixel& pixel : std::span(row, surface.w)) {
            pixel = {times(pixel.b, tint.b), times(pixel.g, tint.g), times(pixel.r, tint.r), times(pixel.a, opacity)};
        }
    }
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
    const auto first = mCopies.lower_bound({texture.id(), {}, {}, {}});
    return first != mCopies.end() && first->first.texture == texture.id();
}

void SoftwareDevice::submit(const Quad& quad) {
    handle(quad, true);
}

void SoftwareDevice::prepare(const Quad& quad) {
    handle(quad, false);
}

void SoftwareDevice::finishPreparing() {
    // Even after a failure, no job is left to outlive its copy and no texture stays locked.
    std::exception_ptr failure;
    try {
        runSideBySide(mPainting);
    } catch (...) {
        failure = std::current_exception();
    }
    mPainting.clear();
    for (SDL_Texture* texture : mLocked) SDL_UnlockTexture(texture);
    mLocked.clear();
    if (failure) std::rethrow_exception(failure);
}

void SoftwareDevice::handle(const Quad& quad, bool draws) {
    const bool upright = std::abs(quad.across.y) < kLean && std::abs(quad.down.x) < kLean;
    const float skew = std::abs(quad.across.x * quad.down.x + quad.across.y * quad.down.y);

    if (upright) {
        // What shows of an upright quad is no larger than the output and a texel at each edge, so it is always copied:
        // SDL's own drawing of a large textured triangle runs past its pictures.
        drawUpright(!quad.texture || isCopyable(quad) ? quad : visiblePart(quad, outputSize()), draws);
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
    if (copy.isDirect) {
        blit(copy.view.get(), copy.opaque, quad.blend, area);
    } else {
        paste(copy.texture.get(), copy.opaque, quad.blend, area);
    }
}

// SDL takes several times as long to turn a picture itself.
void SoftwareDevice::drawRotated(const Quad& quad, bool draws) {
    const auto pixels = [](float length) { return static_cast<int>(std::lround(length)); };
    const bool mirrored = quad.across.x * quad.down.y < quad.across.y * quad.down.x;
    Copy& copy = copyFor(quad,
                         {.width = pixels(quad.across.length()),
                          .height = pixels(quad.down.length()),
                          .mirroredY = mirrored,
                          .rotated = true},
                         draws);
    if (!draws) return;

    const Size bounds{std::abs(quad.across.x) + std::abs(quad.down.x), std::abs(quad.across.y) + std::abs(quad.down.y)};
    const SDL_Rect area = rounded({quad.corner + (quad.across + quad.down) / 2 - bounds.center(), bounds});
    paste(turned(copy, std::atan2(quad.across.y, quad.across.x), area), false, quad.blend, area);
}

SDL_Texture* SoftwareDevice::turned(Copy& copy, float angle, const SDL_Rect& area) const {
    auto& turns = copy.turns;
    auto turn = std::ranges::find_if(
        turns, [&](const Turn& made) { return made.angle == angle && made.width == area.w && made.height == area.h; });
    if (turn == turns.end()) {
        // Whatever is spinning shows each angle once.
        std::erase_if(turns, [this](const Turn& made) { return made.lastFrame + 1 < mFrame; });
        if (turns.size() == kMostTurns) turns.erase(std::ranges::min_element(turns, {}, &Turn::lastFrame));
        turn = turns.insert(
            turns.end(), {angle, area.w, area.h, upload(copy.image.rotated(angle, area.w, area.h), sdl::kPixelFormat)});
    }
    turn->lastFrame = mFrame;
    return turn->texture.get();
}

void SoftwareDevice::paste(SDL_Texture* picture, bool opaque, Blend blend, const SDL_Rect& area) {
    if (!picture) return;
    SDL_SetTextureBlendMode(picture, opaque && blend == Blend::Normal ? SDL_BLENDMODE_NONE : modeOf(blend));
    SDL_RenderCopy(renderer(), picture, nullptr, &area);
}

void SoftwareDevice::blit(SDL_Surface* picture, bool opaque, Blend blend, const SDL_Rect& area) {
    SDL_RenderFlush(renderer());
    SDL_Surface* target = targetSurface();
    if (!picture || !target) return;
    // The renderer's viewport and clip are in its own surface's place, and it clips to both.
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer(), &viewport);
    SDL_Rect clip = viewport;
    if (SDL_RenderIsClipEnabled(renderer())) {
        SDL_Rect inner{};
        SDL_RenderGetClipRect(renderer(), &inner);
        inner.x += viewport.x;
        inner.y += viewport.y;
        if (!SDL_IntersectRect(&inner, &viewport, &clip)) return;
    }
    SDL_Rect kept{};
    SDL_GetClipRect(target, &kept);
    SDL_SetClipRect(target, &clip);
    SDL_SetSurfaceBlendMode(picture, opaque && blend == Blend::Normal ? SDL_BLENDMODE_NONE : modeOf(blend));
    SDL_Rect place{area.x + viewport.x, area.y + viewport.y, area.w, area.h};
    SDL_BlitSurface(picture, nullptr, target, &place);
    SDL_SetClipRect(target, &kept);
}

SDL_Surface* SoftwareDevice::targetSurface() const {
    if (mTargetSurface) return mTargetSurface;
    SDL_Window* window = SDL_RenderGetWindow(renderer());
    return window ? SDL_GetWindowSurface(window) : nullptr;
}

SoftwareDevice::Copy& SoftwareDevice::copyFor(const Quad& quad, const Shape& shape, bool draws) {
    const SDL_Rect source = rounded(quad.source);
    const CopyKey key{quad.texture->id(), {source.x, source.y, source.w, source.h}, shape, {quad.tint, quad.opacity}};
    const auto [entry, isNew] = mCopies.try_emplace(key);
    Copy& copy = entry->second;
    if (isNew) {
        const std::optional<SDL_Rect> part = partOf(quad.texture->size(), source);
        const bool asItIs = part && SDL_RectEquals(&*part, &source) && shape == Shape{source.w, source.h} &&
                            key.modulation.isNone() && targetSurface();
        if (asItIs) {
            copy.isDirect = true;
            copy.isBlank = true;
        } else if (const auto previous = reusableCopy(key); previous != mCopies.end()) {
            // Only once every quad of the frame has marked the copy it shows, so that none is taken from another.
            if (!draws) {
                mCopies.erase(entry);
                static Copy none;
                return none;
            }
            copy = std::move(previous->second);
            copy.isBlank = true;
            mCopies.erase(previous);
        } else {
            copy = blankCopy(part, shape);
        }
    }
    // The memory is made ready while the picture is being decoded, which is waited for only to draw it. A damaged
    // picture is left to be drawn, so that pictures are reported in the order they are drawn, whichever decoder is
    // first.
    const auto isReady = [&quad] { return quad.texture->isDecoded() && !quad.texture->isDamaged(); };
    if (copy.isBlank && (draws || isReady())) fill(copy, quad.texture->pixels(), source, key, draws);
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

SoftwareDevice::Copies::iterator SoftwareDevice::reusableCopy(const CopyKey& key) {
    auto found = mCopies.end();
    for (auto other = mCopies.lower_bound({key.texture, key.source, key.shape, {color::kBlack, 0}});
         other != mCopies.end() && other->first.texture == key.texture && other->first.source == key.source &&
         other->first.shape == key.shape;
         ++other) {
        // A copy that is shown as it is keeps its own, as it is likely to be shown again.
        const bool isCandidate =
            !other->first.modulation.isNone() && other->second.lastFrame != mFrame && other->first != key;
        if (isCandidate && (found == mCopies.end() || other->second.lastFrame > found->second.lastFrame)) found = other;
    }
    return found;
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

void SoftwareDevice::fill(Copy& copy, const std::shared_ptr<const Image>& pixels, const SDL_Rect& source,
                          const CopyKey& key, bool draws) {
    const Image& whole = *pixels;
    const Shape& shape = key.shape;
    const Modulation modulation = key.modulation;
    copy.isBlank = false;
    const std::optional<SDL_Rect> found = partOf({whole.width(), whole.height()}, source);
    if (!found) {
        copy = {};
        return;
    }
    const SDL_Rect part = *found;
    if (copy.isDirect) {
        // A damaged file decodes to an empty picture, of which there is nothing to show.
        if (!SDL_RectEquals(&part, &source)) return;
        copy.pixels = pixels;
        copy.view = sdl::viewOf(whole, part);
        return paint(draws, [&copy, &whole, part] { copy.opaque = isOpaque(whole, part); });
    }
    if (shape.rotated) {
        copy.turns.clear();
        return paint(draws, [&copy, pixels, part, shape, modulation] {
            sdl::scaleOnto(*pixels, part, *sdl::viewOf(copy.image));
            copy.image.mirror(shape.mirroredX, shape.mirroredY);
            tintAndFade(*sdl::viewOf(copy.image), modulation.tint, modulation.opacity);
        });
    }
    // Straight into the texture's memory: backdrops, the largest pictures, are mostly shown just as they are.
    SDL_Surface* target = nullptr;
    if (!copy.texture || SDL_LockTextureToSurface(copy.texture.get(), nullptr, &target) != 0) {
        copy.texture.reset();
        return;
    }
    paint(draws, [&copy, pixels, part, target, shape, modulation] {
        sdl::scaleOnto(*pixels, part, *target);
        sdl::mirror(*target, shape.mirroredX, shape.mirroredY);
        tintAndFade(*target, modulation.tint, modulation.opacity);
        copy.opaque = modulation.opacity == kOpaque && isOpaque(*pixels, part);
    });
    if (draws) {
        SDL_UnlockTexture(copy.texture.get());
    } else {
        mLocked.push_back(copy.texture.get());
    }
}

void SoftwareDevice::paint(bool draws, std::function<void()> job) {
    if (draws) return job();
    mPainting.push_back(std::move(job));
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
        bytes -= bytesOf(copy->first, copy->second);
        mCopies.erase(copy);
    }
}

// A picture that is drawn from its own pixels counts as a copy of the part that is shown: it keeps them.
std::size_t SoftwareDevice::bytesOf(const CopyKey& key, const Copy& copy) {
    const auto area = [](int width, int height) { return static_cast<std::size_t>(width * height) * sizeof(Pixel); };
    std::size_t bytes = area(key.shape.width, key.shape.height);
    for (const Turn& turn : copy.turns) bytes += area(turn.width, turn.height);
    return bytes;
}

std::size_t SoftwareDevice::copiedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, copy] : mCopies) bytes += bytesOf(key, copy);
    return bytes;
}

}  // namespace engine
