#include "engine/draw/Sdl.h"

namespace engine::sdl {

Image imageOf(SDL_Surface* surface) {
    if (!surface || surface->w > Image::kMaxSide || surface->h > Image::kMaxSide) return {};
    const Owned<SDL_Surface> converted(SDL_ConvertSurfaceFormat(surface, kPixelFormat, 0));
    if (!converted) return {};
    Image image(converted->w, converted->h);
    SDL_ConvertPixels(image.width(), image.height(), kPixelFormat, converted->pixels, converted->pitch, kPixelFormat,
                      image.data(), pitchOf(image));
    return image;
}

}  // namespace engine::sdl
