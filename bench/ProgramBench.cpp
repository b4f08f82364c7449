// The windowed program: at most 300 ms from its start to the logo's first frame, 60 frames a second without busy
// waiting, and next to no processor time while it is minimised.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <thread>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "bench/Measure.h"
#include "desktop/Host.h"
#include "desktop/Window.h"
#include "engine/draw/Image.h"
#include "engine/scene/Director.h"
#include "engine/service/Audio.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;

// This bounds the wait for the logo, so a game that never draws it ends as a skipped benchmark
// rather than a hang.
constexpr auto kPatience = 20s;
constexpr auto kSettlingTime = 4s;
constexpr auto kMeasuredTime = 5s;

// One pixel decides: a frame counts as empty while its exact centre is black, whatever its edges
// show.
bool showsSomething(const engine::Image& frame) {
    return frame.at(frame.width() / 2, frame.height() / 2).color() != engine::color::kBlack;
}

// SDL's dummy display saves each frame that is presented, under its number.
bool awaitLogo(const TempDir& folder) {
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    // The number moves on only past a frame that decoded and was black. One that doesn't decode
    // yet is tried again a millisecond later under the same number, so no frame is passed over.
    for (int number = 1; std::chrono::steady_clock::now() < giveUp;) {
        const auto frame = engine::Image::decode(folder.read(fmt::format("SDL_window1-{:08}.bmp", number)));
        if (!frame) {
            std::this_thread::sleep_for(1ms);
        } else if (showsSomething(*frame)) {
            return true;
        } else {
            ++number;
        }
    }
    return false;
}

void startUp(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const TempDir home;
        // Declared outside the timed lambda, so that ending the game isn't measured, and after the
        // folder, so that the game is gone before its home is.
        std::optional<ChildProcess> game;
        state.SetIterationTime(secondsOf([&] {
            game.emplace(std::vector<std::string>{"env", "-C", home.path(), "SDL_VIDEODRIVER=dummy",
                                                  "SDL_VIDEO_DUMMY_SAVE_FRAMES=1", "SDL_AUDIODRIVER=dummy",
                                                  ChildProcess::sibling("lumo"), "--home", home.path()});
            if (!awaitLogo(home)) state.SkipWithError("the logo did not come");
        }));
    }
}

void runFor(desktop::Window& window, std::chrono::seconds time) {
    // The thread joins when this function returns, so a call lasts at least the given time even if
    // the window closes earlier.
    const std::jthread closer([time] {
        std::this_thread::sleep_for(time);
        SDL_Event quit{SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    window.run();
}

// On the title screen; with the display and its graphics card if there is one, and otherwise in software.
void window(benchmark::State& state, SDL_WindowEventID change) {
    // The final 0 keeps a driver that the caller has already chosen. This has to come before the
    // window is made.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    const TempDir home;
    desktop::Options options;
    options.home = home.path();
    desktop::Host host(options);
    desktop::Window shown(host, options.size);
    engine::Audio::openDevice();
    host.launch();
    runFor(shown, kSettlingTime);

    SDL_Event event{SDL_WINDOWEVENT};
    event.window.event = change;
    // The event waits in the queue until the measured run below handles it, so the change falls
    // inside the measurement.
    SDL_PushEvent(&event);
    const auto firstFrame = engine::Director::instance().frameCount();
    const std::clock_t start = std::clock();
    // The rates below divide by one kMeasuredTime, which holds because both captures are
    // registered with a single iteration.
    for ([[maybe_unused]] auto iteration : state) runFor(shown, kMeasuredTime);

    const auto perSecond = [](auto count) { return static_cast<double>(count) / kMeasuredTime.count(); };
    state.counters["frames_per_second"] = perSecond(engine::Director::instance().frameCount() - firstFrame);
    // std::clock() adds up the processor time of all threads, so the figure can pass 100. Half a
    // second of it within the 5 s gives 10.
    state.counters["percent_of_a_core"] = perSecond(std::clock() - start) * 100 / CLOCKS_PER_SEC;
}

BENCHMARK(startUp)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(window, shown, SDL_WINDOWEVENT_RESTORED)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(window, minimised, SDL_WINDOWEVENT_MINIMIZED)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
