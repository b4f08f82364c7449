#include "desktop/Window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include <SDL.h>

#include "desktop/Host.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Sdl.h"
#include "engine/scene/Director.h"
#include "engine/service/Files.h"
#include "engine/touch/Keyboard.h"
#include "engine/touch/TouchDispatcher.h"

namespace desktop {
namespace {

using engine::Keyboard;

// Leaves room for the title bar.
constexpr float kMaxShareOfDisplay = 0.92f;
constexpr int kMinSide = 100;
constexpr double kBackgroundInterval = 0.1;
constexpr const char* kTitle = "Lumo";
constexpr const char* kIcon = "phone/Published-iOS/resources-iphonehd/lumo.png";

[[noreturn]] void fail(const std::string& reason) {
    throw std::runtime_error("can't open a window: " + reason);
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// As the window would find one. A driver that shows nothing has no display.
bool hasDisplay() {
    if (!isSet("SDL_VIDEODRIVER")) return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
    const std::string_view driver = std::getenv("SDL_VIDEODRIVER");
    return driver != "dummy" && driver != "offscreen";
}

FrameSize fitToDisplay(FrameSize wanted) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return wanted;
    const engine::Size room = engine::Size(usable.w, usable.h) * kMaxShareOfDisplay;
    const engine::Size size(wanted.width, wanted.height);
    const auto fitted = size * std::min({1.0f, room.width / size.width, room.height / size.height});
    return {static_cast<int>(fitted.width), static_cast<int>(fitted.height)};
}

void paste() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text) Keyboard::insertText(text.get());
}

// The largest box of that shape in the middle of the room.
engine::Rect frameWithin(engine::Size room, engine::Size shape) {
    const engine::Size fitted = shape * std::min(room.width / shape.width, room.height / shape.height);
    // A window that was fitted to the display is a rounding error off its shape, which is not worth a bar.
    const auto side = [](float wanted, float most) { return most - wanted < 2 ? most : std::round(wanted); };
    const engine::Size size{side(fitted.width, room.width), side(fitted.height, room.height)};
    return {{std::floor((room.width - size.width) / 2), std::floor((room.height - size.height) / 2)}, size};
}

// The byte at which the text's first `characters` characters end.
std::size_t endOfCharacters(std::string_view text, std::size_t characters) {
    std::string_view rest = text;
    for (; characters > 0 && !rest.empty(); --characters) engine::utf8::take(rest);
    return text.size() - rest.size();
}

// The text in lines of at most `width` characters, broken between words, and within a word too long for a line after
// the last slash that fits, or else where the line is full.
std::string brokenIntoLines(std::string_view text, std::size_t width) {
    std::string lines;
    std::string line;
    const auto endLine = [&] {
        lines.append(line) += '\n';
        line.clear();
    };
    for (const auto paragraph : std::views::split(text, '\n')) {
        for (const auto piece : std::views::split(paragraph, ' ')) {
            std::string_view word(piece.begin(), piece.end());
            if (word.empty()) continue;
            while (engine::utf8::length(word) > width) {
                const std::size_t full = endOfCharacters(word, width);
                const std::size_t slash = word.substr(0, full).rfind('/');
                const std::size_t cut = slash == std::string_view::npos || slash == 0 ? full : slash + 1;
                if (!line.empty()) endLine();
                line = word.substr(0, cut);
                endLine();
                word.remove_prefix(cut);
            }
            if (!line.empty() && engine::utf8::length(line) + 1 + engine::utf8::length(word) > width) endLine();
            if (!line.empty()) line += ' ';
            line += word;
        }
        endLine();
    }
    if (!lines.empty()) lines.pop_back();
    return lines;
}

}  // namespace

void showErrorBox(const std::string& line) {
    // The box lays each line out whole, however wide the screen is.
    constexpr std::size_t kMostCharactersInALine = 60;
    const std::string lines = brokenIntoLines(line, kMostCharactersInALine);
    if (hasDisplay()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, lines.c_str(), nullptr);
}

Window::Video::Video() {
    const bool driverChosen = isSet("SDL_VIDEODRIVER");
    if (!driverChosen && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        fail("there is no display (lumo-drive plays without one)");
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Left to itself, SDL falls back on a driver that shows nothing.
    if (!driverChosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail(std::string("the display does not answer: ") + SDL_GetError());
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Destroy::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void Window::Destroy::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

Window::Window(Host& host, FrameSize size) : mHost(host), mShape(size.width, size.height) {
    const auto fitted = fitToDisplay(size);
    mWindow.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, fitted.width, fitted.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!mWindow) fail(SDL_GetError());
    SDL_SetWindowMinimumSize(mWindow.get(), kMinSide, kMinSide);
    setIcon();
    mSdlRenderer.reset(SDL_CreateRenderer(mWindow.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!mSdlRenderer) fail(SDL_GetError());
    SDL_RendererInfo driver{};
    if (SDL_GetRendererInfo(mSdlRenderer.get(), &driver) == 0) engine::logInfo("drawing with ", driver.name);
    mRenderer = std::make_unique<engine::Renderer>(mSdlRenderer.get());
}

Window::~Window() = default;

void Window::run() {
    mClosed = false;
    double previous = engine::Clock::seconds();
    double due = previous;
    while (!mClosed) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);

        const double now = engine::Clock::seconds();
        mHost.step(static_cast<float>(now - previous));
        previous = now;
        if (!mHost.isInBackground()) draw();

        const double interval =
            mHost.isInBackground() ? kBackgroundInterval : engine::Director::instance().animationInterval();
        due = std::max(due + interval, now);
        std::this_thread::sleep_for(std::chrono::duration<double>(due - engine::Clock::seconds()));
    }
}

void Window::handle(const SDL_Event& event) {
    auto& touch = engine::TouchDispatcher::instance();
    switch (event.type) {
        case SDL_QUIT: mClosed = true; break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        case SDL_TEXTINPUT: Keyboard::insertText(event.text.text); break;
        case SDL_MOUSEMOTION: touch.touchMoved(toDesign(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: touch.wheel(toDesign(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) touch.touchBegan(toDesign(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) touch.touchEnded(toDesign(event.button.x, event.button.y));
            break;
        default: break;
    }
}

void Window::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: mHost.setInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: mHost.setInBackground(false); break;
        default: break;
    }
}

void Window::handleKey(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
        case SDLK_BACKSPACE: Keyboard::deleteBackward(); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: Keyboard::pressReturn(); break;
        case SDLK_ESCAPE: Keyboard::dismiss(); break;
        case SDLK_v:
            if ((event.keysym.mod & KMOD_CTRL) != 0) paste();
            break;
        default: break;
    }
}

void Window::setIcon() {
    const auto icon = engine::Image::decode(engine::Files::read(kIcon).value_or(""));
    if (icon) SDL_SetWindowIcon(mWindow.get(), engine::sdl::viewOf(*icon).get());
}

void Window::draw() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(mSdlRenderer.get(), &width, &height);
    const engine::Rect frame = frameWithin({width, height}, mShape);
    const SDL_Rect viewport{static_cast<int>(frame.minX()), static_cast<int>(frame.minY()),
                            static_cast<int>(frame.size.width), static_cast<int>(frame.size.height)};
    SDL_RenderSetViewport(mSdlRenderer.get(), &viewport);
    engine::Director::instance().render(*mRenderer);
    SDL_RenderPresent(mSdlRenderer.get());
}

engine::Point Window::toDesign(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(mWindow.get(), &width, &height);
    auto& director = engine::Director::instance();
    const engine::Rect frame = frameWithin({width, height}, mShape);
    director.setFrameSize(frame.size);
    return director.frameToDesign(engine::Point{x, y} - frame.origin);
}

}  // namespace desktop
