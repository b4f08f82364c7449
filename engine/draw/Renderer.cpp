/*
 * Chooses what draws the frames: a software renderer gets a SoftwareDevice, any other a plain
 * Device, and a frame in memory its own target.
 */
#include "engine/draw/Renderer.h"

#include "engine/draw/SoftwareDevice.h"

namespace engine {
namespace {

std::unique_ptr<Device> deviceFor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if (info.flags & SDL_RENDERER_SOFTWARE) return std::make_unique<SoftwareDevice>(renderer);
    return std::make_unique<Device>(renderer);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* window) : mDevice(deviceFor(window)) {}

Renderer::Renderer(int width, int height)
    : mTarget(std::make_unique<OffscreenTarget>(width, height, sdl::kOpaqueFormat)),
      mDevice(std::make_unique<SoftwareDevice>(*mTarget)) {}

// Here rather than in the header, where Device and OffscreenTarget are incomplete and the pointers
// couldn't delete them.
Renderer::~Renderer() = default;

Size Renderer::outputSize() const {
    return mDevice->outputSize();
}

Image Renderer::readPixels() {
    return mDevice->readPixels();
}

}  // namespace engine
