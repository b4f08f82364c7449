// The game's window: it keeps the frame rate, draws, and turns the mouse and the keyboard into the engine's input.
// Whatever shape the window is given, the frame keeps its own, between black bars.
#pragma once

#include <memory>
#include <string>

#include "desktop/Options.h"
#include "engine/base/Geometry.h"

struct SDL_KeyboardEvent;
struct SDL_Renderer;
struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace engine {
class Renderer;
}

namespace desktop {

class Host;

// Shows the line in a box that waits for its OK, where there is a display to show it on.
void showErrorBox(const std::string& line);

class Window {
public:
    // As large as asked, or as the display allows in the same shape. Throws std::runtime_error without a display.
    Window(Host& host, FrameSize size);
    ~Window();

    // Until the window is closed or the process is asked to end.
    void run();

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };
    struct Destroy {
        void operator()(SDL_Window* window) const;
        void operator()(SDL_Renderer* renderer) const;
    };

    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void setIcon();
    void draw();
    engine::Point toDesign(int x, int y) const;

    Host& mHost;
    engine::Size mShape;
    Video mVideo;
    std::unique_ptr<SDL_Window, Destroy> mWindow;
    std::unique_ptr<SDL_Renderer, Destroy> mSdlRenderer;
    std::unique_ptr<engine::Renderer> mRenderer;
    bool mClosed = false;
};

}  // namespace desktop
