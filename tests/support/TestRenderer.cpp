#include "tests/support/TestRenderer.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/draw/Sdl.h"
#include "engine/scene/Director.h"

struct TestRenderer::Window {
    Window(int width, int height) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        window.reset(SDL_CreateWindow("", 0, 0, width, height, 0));
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
        if (!renderer) throw std::runtime_error(SDL_GetError());
    }

    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    engine::sdl::Owned<SDL_Renderer> renderer;
};

TestRenderer::TestRenderer(int width, int height)
    : mWindow(std::getenv("LUMO_TEST_OPENGL") ? std::make_unique<Window>(width, height) : nullptr),
      mRenderer(mWindow ? std::make_unique<engine::Renderer>(mWindow->renderer.get())
                        : std::make_unique<engine::Renderer>(width, height)) {}

TestRenderer::~TestRenderer() = default;

engine::Image TestRenderer::drawFrame() {
    engine::Director::instance().render(*mRenderer);
    return mRenderer->readPixels();
}
