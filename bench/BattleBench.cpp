// The frames of a fight of six against six, at the 99th percentile. The work before any pixel is filled should take
// at most 1 ms, and the whole frame at most 16 ms with the software renderer.
#include <algorithm>
#include <sstream>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/Measure.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SoftwareDevice.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "net/handlers/FightHandlers.h"
#include "tests/support/StagedFights.h"
#include "tests/support/TempDir.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Script.h"
#include "tools/drive/Stage.h"

namespace {

using namespace engine;

constexpr int kWidth = 640;
constexpr int kHeight = 1136;

// Takes the quads, placed and clipped, and fills no pixels.
class IdleDevice final : public Device {
public:
    using Device::Device;

private:
    bool holds(const Texture&) const override { return true; }
    // Keeps the compiler from discarding the work that led to a quad nobody draws.
    void submit(const Quad& quad) override { benchmark::DoNotOptimize(&quad); }
};

// Takes a copy, since it sorts. Of 200 samples it returns the one at index 198, the second
// slowest; with no samples at() throws.
double millisecondsAt99(std::vector<double> seconds) {
    std::ranges::sort(seconds);
    return 1000 * seconds.at(seconds.size() * 99 / 100);
}

void battleFrames(benchmark::State& state) {
    // Declared first and so destroyed last, after the driver that plays from this directory.
    const TempDir home;
    home.copyFixture("veteran");
    drive::Options options;
    options.game.home = home.path();
    options.game.size = {kWidth, kHeight};
    drive::Driver driver(options);
    std::istringstream logIn("until loginUi\ntap loginenterhover.png\nuntil placardUI");
    std::ostringstream output;
    drive::runScript(driver, logIn, output);

    Director& director = Director::instance();
    Renderer renderer(kWidth, kHeight);
    const OffscreenTarget target(kWidth, kHeight, sdl::kOpaqueFormat);
    // Built on the target's renderer, so the target must outlive it; the order of declaration sees
    // to that.
    IdleDevice idle(target.renderer.get());
    std::vector<double> work;
    std::vector<double> frames;

    for ([[maybe_unused]] auto iteration : state) {
        GCFightInfoPacketHandler::Execute(sixAgainstSix({1, 11, 14, 8, 21, 23}, {16, 19, 7, 18, 17, 24}));
        // This first tenth of a second is played but not measured.
        driver.wait(0.1);
        while (drive::Stage::screens().back() != "FightResultUI") {
            // The game advances once per round but is drawn twice, first to the idle device and
            // then by the real renderer. The time of the step is added to both samples: 0.4 ms of
            // logic with 0.3 ms of placing quads and 9 ms of rendering gives 0.7 ms of work and a
            // frame of 9.4 ms.
            const double logic = secondsOf([&] { driver.step(); });
            work.push_back(logic + secondsOf([&] {
                               director.runningScene()->visit(Canvas(idle, winSize()));
                               // Flushed inside the measured part, so that quads still held back
                               // count as work of this frame.
                               idle.flush();
                           }));
            frames.push_back(logic + secondsOf([&] { director.render(renderer); }));
        }
    }
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["work_p99_ms"] = millisecondsAt99(work);
    state.counters["frame_p99_ms"] = millisecondsAt99(frames);
}

// One iteration is a whole fight, which yields a sample for each frame; the percentiles come from
// those, not from the library's own timing.
BENCHMARK(battleFrames)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
