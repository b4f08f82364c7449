#include "tools/drive/Monkey.h"

#include <array>
#include <random>

#include <fmt/core.h>

#include "engine/scene/Director.h"
#include "engine/touch/Keyboard.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Stage.h"

namespace drive {
namespace {

constexpr std::array kPhrases{"Ada",      "tester42",
                              "12345678", "-1",
                              " ",        "%s%n%9999d",
                              "龍の騎士", "a|b,c\t\"",
                              "\xFF\xC3", "\b\b\b\b\b\b\b\b",
                              "hello\n",  "Quite a long sentence, longer than any edit box of the game would care for"};
constexpr double kPauseSeconds = 2;

class Monkey {
public:
    Monkey(Driver& driver, std::uint32_t seed) : mDriver(driver), mDice(seed) {}

    void act() {
        if (engine::Keyboard::focused() && chance(80)) return mDriver.type(kPhrases.at(below(kPhrases.size())));
        if (chance(5)) return mDriver.wait(kPauseSeconds);
        const auto point = chance(85) ? someTarget() : somePoint();
        if (chance(12)) return mDriver.drag(point, somePoint());
        mDriver.tap(point);
    }

private:
    // The standard's distributions differ between libraries; the raw numbers do not.
    std::size_t below(std::size_t limit) { return mDice() % limit; }
    bool chance(std::size_t percent) { return below(100) < percent; }

    engine::Point somePoint() {
        const auto size = engine::winSize();
        return {below(static_cast<std::size_t>(size.width)), below(static_cast<std::size_t>(size.height))};
    }

    engine::Point someTarget() {
        const auto points = Stage().targetPoints();
        return points.empty() ? somePoint() : points[below(points.size())];
    }

    Driver& mDriver;
    std::mt19937 mDice;
};

}  // namespace

void playAtRandom(Driver& driver, std::uint32_t steps, std::uint32_t seed) {
    Monkey monkey(driver, seed);
    for (std::uint32_t done = 0; done < steps; ++done) {
        try {
            monkey.act();
            driver.checkContent();
        } catch (const ScriptError& error) {
            throw ScriptError(fmt::format("at step {}: {}", done + 1, error.what()));
        }
    }
}

}  // namespace drive
