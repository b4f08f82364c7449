/*
 * Sends a heartbeat from Tick() when the interval has passed; sending directly does not restart
 * the interval.
 */
#include "data/session/HeartBeatData.h"

#include "core/SystemTimer.h"
#include "net/SendLogicPacket.h"

namespace {

constexpr std::uint64_t kIntervalMs = 10'000;

}  // namespace

void HeartBeatData::Tick(unsigned) {
    const SystemTimer* timer = SystemTimer::GetSingleton();
    // After a send at 5000, 15000 is still too early and 15001 sends.
    if (!timer || timer->GetNowTime() <= mLastSendTime + kIntervalMs) return;
    mLastSendTime = timer->GetNowTime();
    SendHeartBeatData();
}

void HeartBeatData::SendHeartBeatData() {
    SendLogicPacket::HeartBeat();
}
