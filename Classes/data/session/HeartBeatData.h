// Keeps the connection alive with a heartbeat every ten seconds.
#pragma once

#include <cstdint>

class HeartBeatData {
public:
    void Tick(unsigned elapsed);
    void SendHeartBeatData();

private:
    std::uint64_t mLastSendTime = 0;
};
