// The one clock of the process. It follows real time until a test or the driver takes it over. Safe on any thread.
#pragma once

#include <cstdint>
#include <optional>

namespace engine {

class Clock {
public:
    Clock() = delete;

    // Monotonic time since an arbitrary moment. It never goes back, not even when simulation starts or ends.
    static std::int64_t microseconds();
    static std::int64_t milliseconds() { return microseconds() / 1'000; }
    static double seconds() { return static_cast<double>(microseconds()) / 1e6; }

    // The date, as time since 1970. Under simulation it moves with the monotonic time.
    static std::int64_t unixMilliseconds();
    static std::int64_t unixSeconds() { return unixMilliseconds() / 1'000; }
};

// While one of these exists, the clock stands still except when it is advanced.
class SimulatedClock {
public:
    // The simulated date starts at the given time, or at the real one.
    explicit SimulatedClock(std::optional<std::int64_t> unixSeconds = std::nullopt);
    SimulatedClock(const SimulatedClock&) = delete;
    SimulatedClock& operator=(const SimulatedClock&) = delete;
    ~SimulatedClock();

    void advance(double seconds);
};

}  // namespace engine
