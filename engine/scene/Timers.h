// The timers of one owner, told apart by key. A callback may add or remove any of them, its own included.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A function that takes either nothing or the seconds since it was last called.
class TimerCallback {
public:
    template <std::invocable<float> Function>
    TimerCallback(Function function) : mFunction(std::move(function)) {}
    template <std::invocable<> Function>
    TimerCallback(Function function) : mFunction([call = std::move(function)](float) mutable { call(); }) {}

    void operator()(float elapsed) const { mFunction(elapsed); }

private:
    std::function<void(float)> mFunction;
};

// Sums of frame times fall a rounding error short of the round numbers that they should reach.
inline constexpr double kTimeTolerance = 1e-5;

class Timers {
public:
    // Fires once a frame at most. A key that is already repeating keeps the time it has counted.
    void repeat(std::string_view key, float interval, TimerCallback callback);
    // A key that is already in use starts afresh.
    void once(std::string_view key, float delay, TimerCallback callback);
    void remove(std::string_view key);
    void clear();
    bool contains(std::string_view key) const;
    bool empty() const { return mTimers.empty(); }

    // Stops early when a callback makes `running` false.
    void advance(float dt, const bool& running);

private:
    struct Timer;

    std::shared_ptr<Timer> find(std::string_view key) const;

    std::vector<std::shared_ptr<Timer>> mTimers;
};

}  // namespace engine
