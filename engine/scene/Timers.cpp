#include "engine/scene/Timers.h"

#include <algorithm>
#include <string>

namespace engine {

struct Timers::Timer {
    std::string key;
    double interval;
    bool repeats;
    TimerCallback callback;
    // The count towards the next firing carries over what the last one overshot, so that a timer does not drift.
    double counted = 0;
    double sinceFired = 0;
    bool removed = false;
};

void Timers::repeat(std::string_view key, float interval, TimerCallback callback) {
    Timer timer{std::string(key), interval, true, std::move(callback)};
    if (const auto old = find(key); old && old->repeats) {
        timer.counted = old->counted;
        timer.sinceFired = old->sinceFired;
    }
    remove(key);
    mTimers.push_back(std::make_shared<Timer>(std::move(timer)));
}

void Timers::once(std::string_view key, float delay, TimerCallback callback) {
    remove(key);
    mTimers.push_back(std::make_shared<Timer>(Timer{std::string(key), delay, false, std::move(callback)}));
}

void Timers::remove(std::string_view key) {
    if (const auto timer = find(key)) {
        timer->removed = true;
        std::erase(mTimers, timer);
    }
}

void Timers::clear() {
    for (const auto& timer : std::exchange(mTimers, {})) timer->removed = true;
}

bool Timers::contains(std::string_view key) const {
    return find(key) != nullptr;
}

void Timers::advance(float dt, const bool& running) {
    for (const auto& timer : std::vector(mTimers)) {
        if (!running) return;
        if (timer->removed) continue;
        timer->counted += dt;
        timer->sinceFired += dt;
        const double overshoot = timer->counted - timer->interval;
        if (overshoot < -kTimeTolerance) continue;

        timer->counted = overshoot < timer->interval - kTimeTolerance ? overshoot : 0;
        if (!timer->repeats) remove(timer->key);
        timer->callback(static_cast<float>(std::exchange(timer->sinceFired, 0)));
    }
}

std::shared_ptr<Timers::Timer> Timers::find(std::string_view key) const {
    const auto found = std::ranges::find_if(mTimers, [key](const auto& timer) { return timer->key == key; });
    return found == mTimers.end() ? nullptr : *found;
}

}  // namespace engine
