// Owning pointers to SDL's objects. For the engine's drawing code only.
#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <thread>
#include <vector>

#include <SDL.h>

#include "engine/draw/Image.h"

namespace engine::sdl {

struct Deleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_BGRA32;
// The same bytes with the alpha ignored.
inline constexpr Uint32 kOpaqueFormat =
    SDL_BYTEORDER == SDL_LIL_ENDIAN ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_BGRX8888;

inline int pitchOf(const Image& image) {
    return image.width() * static_cast<int>(sizeof(Pixel));
}

// A surface over the image's own pixels.
inline Owned<SDL_Surface> viewOf(const Image& image) {
    return Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.data()), image.width(),
                                                                 image.height(), 0, pitchOf(image), kPixelFormat));
}

// A surface over a part of the image's own pixels.
inline Owned<SDL_Surface> viewOf(const Image& image, const SDL_Rect& part) {
    return Owned<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(&image.at(part.x, part.y)), part.w,
                                                                 part.h, 0, pitchOf(image), kPixelFormat));
}

// Smoothly scales a part of the image onto the whole of a surface of the image's format.
void scaleOnto(const Image& image, const SDL_Rect& part, SDL_Surface& target);
// For a surface of the image's format.
void mirror(SDL_Surface& surface, bool horizontally, bool vertically);

// Threads of the engine's own that draw. Each frees, as it ends, the error text that SDL keeps for every thread but
// frees only for its own; and the pixel formats that all of them share are made before they start.
std::vector<std::jthread> startThreads(unsigned count, const std::function<void(const std::stop_token&)>& work);

// With neither transparency nor a palette.
bool isPlainColor(SDL_Surface& surface);
// Empty for a null surface.
Image imageOf(SDL_Surface* surface);

}  // namespace engine::sdl
