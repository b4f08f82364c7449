// Draws in memory; or, where the environment sets LUMO_TEST_OPENGL, as a graphics card does, in a window of the
// display; or, where it sets LUMO_TEST_WINDOW, in software within part of a window, as the game does on a display
// without one.
#pragma once

#include <memory>

#include "engine/draw/Renderer.h"

class TestRenderer {
public:
    // Throws std::runtime_error when OpenGL is asked for and not to be had.
    TestRenderer(int width, int height);
    ~TestRenderer();

    engine::Image drawFrame();

private:
    struct Window;

    std::unique_ptr<Window> mWindow;
    std::unique_ptr<engine::Renderer> mRenderer;
};
