// The server's days and hours, which run eight hours ahead of UTC as the client assumes.
#pragma once

#include <cstdint>

namespace practice {

// Since 1970.
using Seconds = std::int64_t;

inline constexpr Seconds kMinute = 60;
inline constexpr Seconds kHour = 60 * kMinute;
inline constexpr Seconds kDay = 24 * kHour;

// As YYYYMMDD.
int dateOf(Seconds time);
// As HHMMSS.
int clockTimeOf(Seconds time);
Seconds sinceMidnight(Seconds time);

}  // namespace practice
