/*
 * Adds the zone offset to a UTC time and reads the sum as if it were UTC, so the host's own time
 * zone plays no part.
 */
#include "practice/world/Calendar.h"

#include <ctime>

namespace practice {
namespace {

constexpr Seconds kZoneOffset = 8 * kHour;

std::tm localTime(Seconds time) {
    const std::time_t shifted = time + kZoneOffset;
    std::tm parts{};
    gmtime_r(&shifted, &parts);
    return parts;
}

}  // namespace

int dateOf(Seconds time) {
    const std::tm parts = localTime(time);
    return (parts.tm_year + 1900) * 10'000 + (parts.tm_mon + 1) * 100 + parts.tm_mday;
}

int clockTimeOf(Seconds time) {
    const std::tm parts = localTime(time);
    return parts.tm_hour * 10'000 + parts.tm_min * 100 + parts.tm_sec;
}

Seconds sinceMidnight(Seconds time) {
    // At 20:00 UTC, 72'000 + 28'800 = 100'800, which leaves 14'400: four in the morning.
    return (time + kZoneOffset) % kDay;
}

}  // namespace practice
