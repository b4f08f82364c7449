// The one connection to the game server. It connects on a thread of its own; from then on each logic tick receives,
// sends and hands the frames that arrived to their handlers, without ever blocking. It does not reconnect. Until the
// role list has arrived, a connection that is lost or goes unanswered for too long counts as a failed connect.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "core/Singleton.h"

class ConnectAttempt;
class Packet;
enum class PacketId : std::uint16_t;

class NetworkSystem : public Singleton<NetworkSystem> {
public:
    enum class NET_WORK_STATE { Idle = 0, Connecting = 1, Reconnecting = 2, NET_DATA_WORKING = 4 };

    NetworkSystem();
    ~NetworkSystem() override;

    void Initial();
    // Safe from inside a handler. Initial() may follow.
    void Release();
    void Tick(unsigned elapsedMs);

    // The address is dotted IPv4. A later tick reports the outcome to MainGame::ConnectServerDone, which sets the
    // state.
    void ConnectServer(std::string_view ip, int port);
    // Closes the socket, or gives up the attempt, and leaves the state as it is.
    void DisconnectServer();

    NET_WORK_STATE GetNetworkState() const { return mState; }
    void SetNetworkState(NET_WORK_STATE state) { mState = state; }
    // There is a socket, connected or connecting.
    bool IsValid() const;

    // Queues the message for the next tick. False without a working connection, and for a fight request that repeats
    // one made less than 1.5 seconds ago.
    bool SendPacket(const Packet& packet);

    // For whoever simulates time. The connect thread also counts as engine::BackgroundWork.
    bool hasUnsentBytes() const;

private:
    struct Connection;

    void tickConnecting();
    void tickWorking();
    void logOff();
    void failLogin();
    bool isRepeat(PacketId id);

    bool mInitialised = false;
    NET_WORK_STATE mState = NET_WORK_STATE::Idle;
    // Shared with the running tick, so that a log-off cannot free what the frame reader is using.
    std::shared_ptr<Connection> mConnection;
    std::unique_ptr<ConnectAttempt> mAttempt;
    std::uint64_t mConnectStartTime = 0;
    // From the connect until the role list arrives.
    std::optional<std::uint64_t> mRoleListAskedTime;
    std::map<PacketId, std::uint64_t> mLastSendTimes;
};

// False, too, while there is no network system.
bool sendPacket(const Packet& packet);
