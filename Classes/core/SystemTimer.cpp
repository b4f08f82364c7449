#include "core/SystemTimer.h"

#include <algorithm>

#include "engine/base/Clock.h"

namespace {

constexpr int kServerZoneHours = 8;
constexpr std::int64_t kSecondsPerHour = 3'600;
// The end of the year 9999. A later time from the server would overflow the calendar.
constexpr std::int64_t kLatestTime = 253'402'300'799;

std::uint64_t monotonicMs() {
    return static_cast<std::uint64_t>(engine::Clock::milliseconds());
}

}  // namespace

SystemTimer::SystemTimer() {
    ResetTimer();
}

void SystemTimer::Initial() {
    ResetTimer();
    mZoneHours = kServerZoneHours;
    SetServerTime(engine::Clock::unixSeconds());
    Tick(0);
}

void SystemTimer::ResetTimer() {
    mBase = monotonicMs();
    mNow = 0;
    mDelta = 0;
    mServerTime = 0;
    mLocalTimeWhenSet = 0;
}

// The previous "now" is the process's, not the timer's: a reset does not forget it, and the first tick has no delta.
void SystemTimer::Tick(unsigned) {
    static std::uint64_t previous = 0;
    mNow = monotonicMs() - mBase;
    if (previous == 0) {
        mDelta = 0;
    } else if (mNow >= previous) {
        mDelta = static_cast<unsigned>(mNow) - static_cast<unsigned>(previous);
    } else {
        mDelta = static_cast<unsigned>(mNow - previous - 1);
    }
    previous = mNow;
}

void SystemTimer::SetServerTime(std::int64_t seconds) {
    mServerTime = std::min(seconds, kLatestTime);
    mLocalTimeWhenSet = engine::Clock::unixSeconds();
}

std::int64_t SystemTimer::GetServerTime() const {
    if (mServerTime <= 0) return 0;
    return mServerTime + (engine::Clock::unixSeconds() - mLocalTimeWhenSet) + mZoneHours * kSecondsPerHour;
}

std::tm SystemTimer::GetServerDate() const {
    const auto seconds = static_cast<std::time_t>(GetServerTime());
    std::tm date{};
    gmtime_r(&seconds, &date);
    return date;
}
