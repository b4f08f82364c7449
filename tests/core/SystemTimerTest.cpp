/*
 * Checks SystemTimer against the real and a simulated clock. The local time stands still between
 * two calls of Tick, whereas the server time runs on without them from the last value set and is
 * returned eight hours ahead.
 */
#include <chrono>
#include <cstdint>
#include <limits>
#include <thread>

#include <gtest/gtest.h>

#include "core/SystemTimer.h"
#include "engine/base/Clock.h"

namespace {

constexpr int kZone = 8 * 3'600;

TEST(SystemTimer, NowAdvancesWhileTheProcessSleepsButShowsOnlyAfterATick) {
    SystemTimer timer;
    timer.Initial();
    const std::uint64_t start = timer.GetNowTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(timer.GetNowTime(), start);
    timer.Tick(0);
    EXPECT_GE(timer.GetNowTime(), start + 30);

    const std::uint64_t before = timer.GetNowTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    timer.Tick(0);
    EXPECT_GE(timer.GetDeltaTime(), 10u);
    EXPECT_EQ(timer.GetNowTime(), before + timer.GetDeltaTime());
}

TEST(SystemTimer, TheServerTimeRunsOnInTheServersZone) {
    engine::SimulatedClock clock(1'000'000);
    SystemTimer timer;
    EXPECT_EQ(timer.GetServerTime(), 0);
    timer.Initial();
    EXPECT_EQ(timer.GetServerTime(), 1'000'000 + kZone);

    constexpr std::int64_t kNewYearsEve = 1'704'038'340;  // 2023-12-31 23:59 on the server
    timer.SetServerTime(kNewYearsEve);
    EXPECT_EQ(timer.GetServerDate().tm_mday, 31);
    // A hundred seconds after 23:59:00 it is 00:00:40 on the first of January, day 0 of the year.
    clock.advance(100);
    EXPECT_EQ(timer.GetServerTime(), kNewYearsEve + 100 + kZone);
    EXPECT_EQ(timer.GetServerDate().tm_yday, 0);

    // Adding the zone to the largest value would overflow, so the result has to be limited and
    // stay positive.
    timer.SetServerTime(std::numeric_limits<std::int64_t>::max());
    EXPECT_GT(timer.GetServerTime(), 0);
}

}  // namespace
