/*
 * Checks that Clock counts time spent asleep, and that a SimulatedClock governs both running time
 * and date while it exists.
 */
#include <ctime>
#include <thread>

#include <gtest/gtest.h>

#include "engine/base/Clock.h"

using engine::Clock;

TEST(Clock, CountsIdleTime) {
    const auto start = Clock::milliseconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(Clock::milliseconds() - start, 20);
}

TEST(Clock, SimulationMovesTimeAndDateTogetherAndTimeNeverGoesBack) {
    const auto before = Clock::microseconds();
    std::int64_t end = 0;
    {
        engine::SimulatedClock clock(1'000'000);
        const auto start = Clock::microseconds();
        EXPECT_GE(start, before);
        clock.advance(3'600.5);
        // A negative step changes nothing: 3600.5 s stays 3'600'500'000 microseconds, and the date
        // ends at 1'003'600.5 s.
        clock.advance(-1);
        end = Clock::microseconds();
        EXPECT_EQ(end - start, 3'600'500'000);
        EXPECT_EQ(Clock::unixMilliseconds(), 1'003'600'500);
    }
    EXPECT_GE(Clock::microseconds(), end);
    EXPECT_LE(std::abs(Clock::unixSeconds() - std::time(nullptr)), 5);
}
