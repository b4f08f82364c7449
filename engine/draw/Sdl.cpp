/*
 * Moves pixels between SDL's surfaces and the engine's images, and starts the drawing threads.
 * Scaling and mirroring write straight into the memory of the surface they are given, while
 * imageOf returns pixels of its own.
 */
#include "engine/draw/Sdl.h"

#include <algorithm>

namespace engine::sdl {

void scaleOnto(const Image& image, const SDL_Rect& part, SDL_Surface& target) {
    if (part.w == target.w && part.h == target.h) {
        SDL_ConvertPixels(part.w, part.h, kPixelFormat, &image.at(part.x, part.y), pitchOf(image), kPixelFormat,
                          target.pixels, target.pitch);
        return;
    }
    // Shrinking by more than half in one go would skip pixels.
    const int width = std::max(target.w, (part.w + 1) / 2);
    const int height = std::max(target.h, (part.h + 1) / 2);
    // From 1000 pixels to 200, the widths go 1000, 500, 250, 200. The first call below has a
    // target of just the halved size, so it stretches at once; the second halves again if it must.
    if (width != target.w || height != target.h) {
        Image step(width, height);
        scaleOnto(image, part, *viewOf(step));
        return scaleOnto(step, {0, 0, width, height}, target);
    }
    // The linear stretch reads pixels in pairs, which a single column does not have.
    const auto stretch = part.w > 1 ? SDL_SoftStretchLinear : SDL_SoftStretch;
    stretch(viewOf(image).get(), &part, &target, nullptr);
}

void mirror(SDL_Surface& surface, bool horizontally, bool vertically) {
    const auto row = [&surface](int y) {
        // The pitch counts bytes and may exceed the row's pixels, so the step is taken before the
        // cast.
        return reinterpret_cast<Pixel*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch);
    };
    for (int y = 0; horizontally && y < surface.h; ++y) std::reverse(row(y), row(y) + surface.w);
    // Of five rows, 0 and 4 change places, then 1 and 3; the middle one stays.
    for (int y = 0; vertically && y < surface.h / 2; ++y) {
        std::swap_ranges(row(y), row(y) + surface.w, row(surface.h - 1 - y));
    }
}

std::vector<std::jthread> startThreads(unsigned count, const std::function<void(const std::stop_token&)>& work) {
    Image::prepareDecoding();
    std::vector<std::jthread> threads;
    while (threads.size() < count) {
        // Each thread has its own copy of the work, so the caller's may go.
        threads.emplace_back([work](const std::stop_token& stop) {
            work(stop);
            SDL_TLSCleanup();
        });
    }
    return threads;
}

bool isPlainColor(SDL_Surface& surface) {
    return surface.format->Amask == 0 && !surface.format->palette && !SDL_HasColorKey(&surface);
}

Image imageOf(SDL_Surface* surface) {
    if (!surface || surface->w > Image::kMaxSide || surface->h > Image::kMaxSide) return {};
    // Only a whole surface's conversion knows of palettes and colour keys, but it costs a second copy.
    Owned<SDL_Surface> converted;
    if (surface->format->palette || SDL_HasColorKey(surface)) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, kPixelFormat, 0));
        // The converted surface stays owned until its pixels have been copied out.
        surface = converted.get();
        if (!surface) return {};
    }
    Image image(surface->w, surface->h);
    SDL_ConvertPixels(image.width(), image.height(), surface->format->format, surface->pixels, surface->pitch,
                      kPixelFormat, image.data(), pitchOf(image));
    return image;
}

}  // namespace engine::sdl
