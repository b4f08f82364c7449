/*
 * Drives a desktop window through SDL's event queue and looks at what reaches the engine's widgets
 * and director. Each test builds its widgets in the fixture's scene, pushes events and calls
 * runOneFrame(), which handles them in order and comes back.
 */
#include <cstdlib>
#include <cstring>

#include <SDL.h>
#include <gtest/gtest.h>

#include "desktop/Host.h"
#include "desktop/Window.h"
#include "engine/draw/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widget/EditBox.h"
#include "engine/widget/ScrollView.h"
#include "tests/support/TempDir.h"

namespace {

// A window of half the design size, showing a scene of the test's own.
class WindowTest : public testing::Test {
protected:
    WindowTest() {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        desktop::Options options;
        options.home = home.path();
        options.size = {320, 480};
        host.emplace(options);
        window.emplace(*host, options.size);
        host->launch();
        host->step(0.1f);

        scene = engine::Scene::create();
        engine::Director::instance().replaceScene(scene);
        engine::TouchDispatcher::instance().setFrontNode(scene);
        host->step(0);
    }

    template <class Event>
    static void push(Uint32 type, const Event& details) {
        SDL_Event event{};
        // The details are copied over the start of the union, where the type also lies, so the
        // type must be written after them.
        std::memcpy(&event, &details, sizeof details);
        event.type = type;
        SDL_PushEvent(&event);
    }

    static void click(int x, int y) {
        SDL_MouseButtonEvent button{};
        button.button = SDL_BUTTON_LEFT;
        button.x = x;
        button.y = y;
        push(SDL_MOUSEBUTTONDOWN, button);
        push(SDL_MOUSEBUTTONUP, button);
    }

    void runOneFrame() {
        // run() goes on until it meets a quit, so the quit is queued behind the events under test.
        push(SDL_QUIT, SDL_QuitEvent{});
        window->run();
    }

    // Members are destroyed from the last to the first: the window goes before the host it was
    // given, and the folder goes after both.
    TempDir home;
    std::optional<desktop::Host> host;
    std::optional<desktop::Window> window;
    engine::Scene* scene = nullptr;
};

TEST_F(WindowTest, TheMouseIsTheFingerAndTheKeyboardTypes) {
    engine::Image(30, 30).savePng(home.path("box.png"));
    auto* box = scene->addChild(engine::EditBox::create({100, 60}, home.path("box.png")));
    box->setAnchorPoint(engine::anchor::kCenter);
    box->setPosition(500, 900);

    // Window pixels are half a design unit and count from the top: the box at (500, 900) in 640 by
    // 960 is at x 500 / 2 = 250 and y (960 - 900) / 2 = 30.
    click(250, 30);
    SDL_TextInputEvent text{};
    std::strcpy(text.text, "abc");
    // "abc" loses its c to the backspace, then Ctrl+V adds the two bytes of one accented letter.
    push(SDL_TEXTINPUT, text);
    SDL_KeyboardEvent key{};
    key.keysym.sym = SDLK_BACKSPACE;
    push(SDL_KEYDOWN, key);
    SDL_SetClipboardText("\xC3\xA9");
    key.keysym.sym = SDLK_v;
    key.keysym.mod = KMOD_LCTRL;
    push(SDL_KEYDOWN, key);
    runOneFrame();
    EXPECT_EQ(box->text(), "ab\xC3\xA9");
}

TEST_F(WindowTest, TheWheelScrollsTheListUnderThePointer) {
    auto* list = scene->addChild(engine::ScrollView::create());
    list->setViewSize({640, 300});
    list->container()->setContentSize({640, 2'000});

    SDL_MouseWheelEvent wheel{};
    wheel.preciseY = 1;
    // The pointer is at design x 320 and y 960 - 2 * 400 = 160, inside the 300 units that the list
    // shows.
    wheel.mouseX = 160;
    wheel.mouseY = 400;
    push(SDL_MOUSEWHEEL, wheel);
    runOneFrame();
    host->step(0.1f);
    EXPECT_LT(list->contentOffset().y, 0);
}

TEST_F(WindowTest, MinimisingStopsTheGameAndRestoringResumesIt) {
    SDL_WindowEvent change{};
    change.event = SDL_WINDOWEVENT_MINIMIZED;
    push(SDL_WINDOWEVENT, change);
    runOneFrame();
    EXPECT_FALSE(engine::Director::instance().isAnimating());

    change.event = SDL_WINDOWEVENT_RESTORED;
    push(SDL_WINDOWEVENT, change);
    runOneFrame();
    EXPECT_TRUE(engine::Director::instance().isAnimating());
}

}  // namespace
