// Where frames are drawn: the host's window, or memory.
#pragma once

#include <memory>

#include "engine/base/Geometry.h"
#include "engine/draw/Image.h"

struct SDL_Renderer;

namespace engine {

class Device;
struct OffscreenTarget;

class Renderer {
public:
    // Draws with the host's renderer, which must outlive this one.
    explicit Renderer(SDL_Renderer* window);
    // Draws in software, off screen. Needs no display.
    Renderer(int width, int height);
    ~Renderer();

    // In pixels.
    Size outputSize() const;
    // The frame last drawn. For a window, call it before presenting.
    Image readPixels();

    Device& device() { return *mDevice; }

private:
    std::unique_ptr<OffscreenTarget> mTarget;
    std::unique_ptr<Device> mDevice;
};

}  // namespace engine
