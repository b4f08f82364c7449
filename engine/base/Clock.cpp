/*
 * Answers time queries from one mutex-guarded state, which holds either a frozen simulated value
 * or nothing, in which case the steady clock plus a lead applies. A SimulatedClock sets that value
 * when built, moves it in advance() and, when destroyed, turns its distance from the steady clock
 * into the lead.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <cmath>
#include <mutex>

namespace engine {
namespace {

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

template <class Source>
std::int64_t microsecondsOf() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Source::now().time_since_epoch()).count();
}

struct State {
    std::mutex mutex;
    std::int64_t lead = 0;  // how far earlier simulations left the clock ahead of real time
    std::optional<std::int64_t> simulated;
    std::int64_t dateOffset = 0;

    // Takes no lock itself: callers already hold the mutex, which is not recursive.
    std::int64_t now() const { return simulated ? *simulated : microsecondsOf<std::chrono::steady_clock>() + lead; }
};

State state;

}  // namespace

std::int64_t Clock::microseconds() {
    const std::scoped_lock lock(state.mutex);
    return state.now();
}

std::int64_t Clock::unixMilliseconds() {
    const std::scoped_lock lock(state.mutex);
    return (state.simulated ? *state.simulated + state.dateOffset : microsecondsOf<std::chrono::system_clock>()) /
           1'000;
}

SimulatedClock::SimulatedClock(std::optional<std::int64_t> unixSeconds) {
    const std::scoped_lock lock(state.mutex);
    // Starting on a whole second makes every run round to milliseconds and seconds alike.
    state.simulated = (state.now() / kMicrosecondsPerSecond + 1) * kMicrosecondsPerSecond;
    const auto date = unixSeconds.value_or(microsecondsOf<std::chrono::system_clock>() / kMicrosecondsPerSecond);
    // With simulated time at 8 s and a date of 100 s, the offset is 92 s, so the first date read
    // is 100 s.
    state.dateOffset = date * kMicrosecondsPerSecond - *state.simulated;
}

SimulatedClock::~SimulatedClock() {
    const std::scoped_lock lock(state.mutex);
    // Computed before the reset, while now() still returns the simulated value. The lead turns
    // negative when more real time passed than was simulated.
    state.lead = state.now() - microsecondsOf<std::chrono::steady_clock>();
    state.simulated.reset();
}

void SimulatedClock::advance(double seconds) {
    const std::scoped_lock lock(state.mutex);
    if (seconds > 0) state.simulated = state.now() + std::llround(seconds * kMicrosecondsPerSecond);
}

}  // namespace engine
