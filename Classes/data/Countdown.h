// Arithmetic for countdowns, which are kept in milliseconds and stay between 0 and the largest int.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

inline constexpr int kMillisecondsPerSecond = 1000;

constexpr int countdownFromSeconds(std::int64_t seconds) {
    constexpr std::int64_t kLongest = std::numeric_limits<int>::max() / kMillisecondsPerSecond;
    return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, kLongest)) * kMillisecondsPerSecond;
}

constexpr void countDown(int& countdown, unsigned elapsed) {
    countdown = static_cast<int>(std::max<std::int64_t>(std::int64_t{countdown} - elapsed, 0));
}
