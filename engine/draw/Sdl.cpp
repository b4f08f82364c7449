#include "engine/draw/Sdl.h"

namespace engine::sdl {

bool isPlainColor(SDL_Surface& surface) {
    return surface.format->Amask == 0 && !surface.format->palette && !SDL_HasColorKey(&surface);
}

Image imageOf(SDL_Surface* surface) {
    if (!surface || surface->w > Image::kMaxSide || surface->h > Image::kMaxSide) return {};
    // Only a whole surface's conversion knows of palettes and colour keys, but it costs a second copy.
    Owned<SDL_Surface> converted;
    if (surface->format->palette || SDL_HasColorKey(surface)) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, kPixelFormat, 0));
        surface = converted.get();
        if (!surface) return {};
    }
    Image image(surface->w, surface->h);
    SDL_ConvertPixels(image.width(), image.height(), surface->format->format, surface->pixels, surface->pitch,
                      kPixelFormat, image.data(), pitchOf(image));
    return image;
}

}  // namespace engine::sdl
