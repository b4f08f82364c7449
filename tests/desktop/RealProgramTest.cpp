// The program itself, drawing with OpenGL on an X display. The driver plays first, to learn where each button is and
// what it looks like; the mouse then waits until it sees that, so the machine may be as slow as it likes.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <thread>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/support/GameTest.h"
#include "tools/drive/Stage.h"

namespace {

using namespace std::chrono_literals;
using engine::concat;
using engine::Image;

// None of the design sizes, in a window that is then made wider by a bar on each side.
constexpr desktop::FrameSize kFrame{480, 700};
constexpr int kBar = 100;
constexpr int kWindowWidth = kFrame.width + 2 * kBar;
constexpr auto kPatience = 120s;
// What slides by is not to be taken for what has come to rest.
constexpr int kSteadyLooks = 3;
// The two ways of drawing differ by about 3, and two different pictures by 50 or so.
constexpr double kTolerance = 8;

struct Box {
    int x;
    int y;
    int width;
    int height;
};

struct Step {
    std::string target;
    std::string typed = {};
    // What shows that the target has come, where the target itself pulses or looks like too much else.
    std::string landmark = target;
    engine::Point spot = {};
    // The middle of the landmark, in the frame.
    Box box = {};
    Image look = {};
};

// The mean, over every channel of every pixel.
double difference(const Image& first, const Image& second) {
    double sum = 0;
    for (int index = 0; index < first.width() * first.height(); ++index) {
        const engine::Pixel one = first.data()[index];
        const engine::Pixel other = second.data()[index];
        sum += std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b);
    }
    return sum / (3 * first.width() * first.height());
}

// Coarse enough not to tell two ways of filtering apart.
Image glance(const Image& frame, Box box) {
    return frame.cropped(box.x, box.y, box.width, box.height).scaled(box.width / 4, box.height / 4);
}

class RealProgram : public GameTest {
protected:
    RealProgram() {
        options.game.size = kFrame;
        ::unsetenv("SDL_VIDEODRIVER");
        ::unsetenv("WAYLAND_DISPLAY");
    }

    void rehearse(Step& step) {
        play(concat("until ", step.target, "\nwait 0.5"));
        auto& director = engine::Director::instance();
        const auto locate = [&](const std::string& name) {
            return director.designToFrame(drive::Stage().locate(drive::splitWords(name).front()));
        };
        const engine::Point middle = locate(step.landmark);
        step.spot = locate(step.target);
        step.box = {static_cast<int>(middle.x) - 32, static_cast<int>(middle.y) - 12, 64, 24};
        step.look = glance(driver->drawFrame(), step.box);
        driver->tap(director.frameToDesign(step.spot));
        if (!step.typed.empty()) driver->type(step.typed);
    }

    bool comesTo(const std::function<bool(const Image&)>& isRight) const {
        const auto giveUp = std::chrono::steady_clock::now() + kPatience;
        for (int streak = 0; streak < kSteadyLooks; streak = isRight(display.picture()) ? streak + 1 : 0) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            std::this_thread::sleep_for(100ms);
        }
        return true;
    }

    testing::AssertionResult comesToShow(const Image& look, Box box) const {
        box.x += kBar;
        double last = 0;
        const bool seen = comesTo([&](const Image& shown) {
            last = difference(look, glance(shown, box));
            return last < kTolerance;
        });
        if (seen) return testing::AssertionSuccess();
        display.picture().savePng("display.png");
        look.savePng("expected.png");
        return testing::AssertionFailure() << "display.png differs from expected.png by " << last;
    }

    void perform(const Step& step) const {
        display.send(
            {"mousemove", concat(kBar + std::lround(step.spot.x)), concat(std::lround(step.spot.y)), "click", "1"});
        if (!step.typed.empty()) display.send({"type", step.typed});
    }

    VirtualDisplay display{kWindowWidth, 800};
};

TEST_F(RealProgram, ANewPlayerReachesTheMainPageByMouseAndKeyboard) {
    std::vector<Step> steps{{"loginenterhover.png", "", "\"Practice\""},
                            {"onButtonReg"},
                            {"mNewAccount", "ada", "onButtonRegister"},
                            {"mNewPassword", "secret1"},
                            {"mConfirmation", "secret1"},
                            {"onButtonRegister"},
                            {"battle_break.png"},
                            {"mRoleName", "Ada", "loginenter.png"},
                            {"loginenter.png"}};
    launch();
    for (Step& step : steps) rehearse(step);
    play("until MainPageUI\nwait 1");
    constexpr Box kWhole{0, 0, kFrame.width, kFrame.height};
    const Image mainPage = glance(driver->drawFrame(), kWhole);
    driver.reset();

    // The display's libraries leak, and that is not ours to find.
    const TempDir ownHome;
    ChildProcess game({"env", "ASAN_OPTIONS=detect_leaks=0", "SDL_AUDIODRIVER=dummy", ChildProcess::sibling("lumo"),
                       "--home", ownHome.path(), "--size", concat(kFrame.width, 'x', kFrame.height)});
    // The window is not final until it shows something, because the renderer may make it anew.
    ASSERT_TRUE(comesTo([](const Image& shown) { return shown.at(kWindowWidth / 2, kFrame.height / 2).b > 0; }));
    display.send({"search", "--onlyvisible", "--name", "^Lumo$", "windowmove", "0", "0", "windowsize",
                  concat(kWindowWidth), concat(kFrame.height), "windowfocus"});
    for (const Step& step : steps) {
        ASSERT_TRUE(comesToShow(step.look, step.box)) << step.target << '\n' << ownHome.read("lumo.log");
        perform(step);
    }
    EXPECT_TRUE(comesToShow(mainPage, kWhole)) << ownHome.read("lumo.log");
    EXPECT_EQ(game.terminate(), 0);
    EXPECT_NE(ownHome.read("practice/players/1.json").find("Ada"), std::string::npos);
    EXPECT_NE(ownHome.read("lumo.log").find("drawing with opengl"), std::string::npos);
}

}  // namespace
