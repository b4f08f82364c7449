// The game's two clocks: "now", for measuring intervals, and the game server's time, for the calendar.
#pragma once

#include <cstdint>
#include <ctime>

#include "core/Singleton.h"

class SystemTimer : public Singleton<SystemTimer> {
public:
    SystemTimer();

    // Until the server sends its time, the local clock stands in for it.
    void Initial();
    void ResetTimer();
    void Tick(unsigned elapsedMs);

    // Milliseconds from the last reset to the last tick.
    std::uint64_t GetNowTime() const { return mNow; }
    unsigned GetDeltaTime() const { return mDelta; }

    void SetServerTime(std::int64_t seconds);
    // Shifted into the server's zone, so that reading it as UTC gives the server's local time. 0 while unknown.
    std::int64_t GetServerTime() const;
    std::tm GetServerDate() const;

private:
    std::uint64_t mBase = 0;
    std::uint64_t mNow = 0;
    unsigned mDelta = 0;
    int mZoneHours = 0;
    std::int64_t mServerTime = 0;
    std::int64_t mLocalTimeWhenSet = 0;
};
