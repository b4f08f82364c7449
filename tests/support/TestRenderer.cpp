/*
 * Renders the director's scene and reads the pixels back. By default the engine's renderer is made
 * from the size alone; an environment variable puts an SDL window behind it instead, drawn in
 * software or through OpenGL.
 */
#include "tests/support/TestRenderer.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/draw/Sdl.h"
#include "engine/scene/Director.h"

namespace {

// Around the viewport of a window that is drawn in software, as a window that does not have the frame's shape is.
constexpr int kMargin = 7;

}  // namespace

struct TestRenderer::Window {
    Window(int width, int height, bool inSoftware) {
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (inSoftware) {
            // A frame of 100 x 80 gets a window of 114 x 94, and the viewport below starts at 7,
            // 7.
            window.reset(SDL_CreateWindow("", 0, 0, width + 2 * kMargin, height + 2 * kMargin, 0));
            renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
        } else {
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
            window.reset(SDL_CreateWindow("", 0, 0, width, height, 0));
            renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
        }
        if (!renderer) throw std::runtime_error(SDL_GetError());
        if (inSoftware) {
            const SDL_Rect viewport{kMargin, kMargin, width, height};
            SDL_RenderSetViewport(renderer.get(), &viewport);
        }
    }

    // Declared before the renderer, so that the renderer goes first.
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    engine::sdl::Owned<SDL_Renderer> renderer;
};

// It only matters whether a variable is set, not to what, and OpenGL wins if both are. mRenderer
// is built from mWindow, which must therefore be initialised first.
TestRenderer::TestRenderer(int width, int height)
    : mWindow(std::getenv("LUMO_TEST_OPENGL") || std::getenv("LUMO_TEST_WINDOW")
                  ? std::make_unique<Window>(width, height, !std::getenv("LUMO_TEST_OPENGL"))
                  : nullptr),
      mRenderer(mWindow ? std::make_unique<engine::Renderer>(mWindow->renderer.get())
                        : std::make_unique<engine::Renderer>(width, height)) {}

TestRenderer::~TestRenderer() = default;

engine::Image TestRenderer::drawFrame() {
    engine::Director::instance().render(*mRenderer);
    return mRenderer->readPixels();
}
