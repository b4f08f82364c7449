/*
 * Takes one random action per step, leaning towards the spots on which the fewest steps have been
 * spent. act looks at the stage, has notePlace book the step, and then types, pauses, drags or
 * taps. The counts that notePlace and someTarget raise steer later choices. The numbers all come
 * from one generator, so adding, dropping or reordering a draw changes the whole run that follows
 * for a given seed.
 */
#include "tools/drive/Monkey.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <utility>

#include <fmt/format.h>

#include "engine/scene/Director.h"
#include "engine/touch/Keyboard.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Stage.h"

namespace drive {
namespace {

// Among them are format specifiers, separators, bytes that aren't valid UTF-8, and backspaces and
// a return, which the driver turns into key presses.
constexpr std::array kPhrases{"Ada",      "tester42",
                              "12345678", "-1",
                              " ",        "%s%n%9999d",
                              "龍の騎士", "a|b,c\t\"",
                              "\xFF\xC3", "\b\b\b\b\b\b\b\b",
                              "hello\n",  "Quite a long sentence, longer than any edit box of the game would care for"};
constexpr double kPauseSeconds = 2;
// After this many steps in one place every target is as good as another, the much-used way out included.
constexpr int kLongestLook = 40;
// Longer than the longest fight, which lets nothing be touched.
constexpr int kLongestStay = 500;

class Monkey {
public:
    Monkey(Driver& driver, std::uint32_t seed) : mDriver(driver), mDice(seed) {}

    void act() {
        const Stage stage;
        notePlace(stage);
        // The chances are drawn one after another, so the later ones apply to what is left.
        // Without a focused edit box, 5 in 100 steps pause, 12 in 100 of the other 95 drag, and
        // about 84 in 100 tap.
        if (engine::Keyboard::focused() && chance(60)) return mDriver.type(kPhrases.at(below(kPhrases.size())));
        if (chance(5)) return mDriver.wait(kPauseSeconds);
        const auto point = chance(90) ? someTarget(stage) : somePoint();
        if (chance(12)) return mDriver.drag(point, somePoint());
        mDriver.tap(point);
    }

    const Visits& visits() const { return mVisits; }

private:
    // The standard's distributions differ between libraries; the raw numbers do not.
    std::size_t below(std::size_t limit) { return mDice() % limit; }
    bool chance(std::size_t percent) { return below(100) < percent; }

    void notePlace(const Stage& stage) {
        const auto screens = Stage::screens();
        for (const auto& screen : screens) ++mVisits[screen];

        const auto place = fmt::format("{}{}", stage.isModal() ? "a dialog over " : "", fmt::join(screens, " "));
        // The exchange stores the new place and yields the old one. The same place again adds one
        // to the stay; a different one starts it at 0.
        mStay = std::exchange(mPlace, place) == place ? mStay + 1 : 0;
        // The target picked last is held to be what led here, and is charged for every step of the
        // stay. One that opens a place where 100 steps go by has its count raised by 100, so it is
        // picked less often afterwards.
        if (mStay == 0) mWayIn = mLastTarget;
        ++stepsSpentOn(mWayIn);
        if (mStay == kLongestStay) throw ScriptError(fmt::format("no way out of {} in {} steps", place, mStay));
    }

    engine::Point somePoint() {
        const auto size = engine::winSize();
        return {below(static_cast<std::size_t>(size.width)), below(static_cast<std::size_t>(size.height))};
    }

    engine::Point someTarget(const Stage& stage) {
        const auto points = stage.targetPoints();
        if (points.empty()) return somePoint();
        engine::Point choice = points[below(points.size())];
        // Up to four draws compete and the one with the fewest steps wins, the earlier one on a
        // tie: counts of 9, 2, 2 and 5 give the first 2. Draws may repeat a point. After a long
        // stay there are no rivals and the first draw stands.
        for (int rivals = mStay < kLongestLook ? 3 : 0; rivals > 0; --rivals) {
            const engine::Point rival = points[below(points.size())];
            if (stepsSpentOn(rival) < stepsSpentOn(choice)) choice = rival;
        }
        ++stepsSpentOn(choice);
        return mLastTarget = choice;
    }

    // On a target and on the place that it led to. Fights, and the bar that most screens share, would otherwise get
    // nearly all of them.
    int& stepsSpentOn(engine::Point point) { return mStepsSpent[{std::lround(point.x), std::lround(point.y)}]; }

    Driver& mDriver;
    std::mt19937 mDice;
    std::map<std::pair<long, long>, int> mStepsSpent;
    Visits mVisits;
    std::string mPlace;
    engine::Point mLastTarget;
    engine::Point mWayIn;
    int mStay = 0;
};

}  // namespace

Visits playAtRandom(Driver& driver, std::uint32_t steps, std::uint32_t seed) {
    Monkey monkey(driver, seed);
    for (std::uint32_t done = 0; done < steps; ++done) {
        try {
            monkey.act();
            // Checked after each action, so that missing content is reported with the step that
            // brought it up.
            driver.checkContent();
        } catch (const ScriptError& error) {
            throw ScriptError(fmt::format("at step {}: {}", done + 1, error.what()));
        }
    }
    return monkey.visits();
}

}  // namespace drive
