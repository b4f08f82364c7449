/*
 * Runs the client's one connection from logic ticks, as a small state machine. ConnectServer
 * starts an attempt; later ticks poll it, wrap the finished socket in a Connection and report to
 * MainGame. In the working state a tick polls the socket, receives, sends, then reads frames and
 * passes them to their handlers. SendPacket just appends to the output stream, which a later tick
 * empties. Handlers may release or replace the connection while a tick is still running, so the
 * tick holds its own reference and compares it with the member.
 */
#include "net/NetworkSystem.h"

#include "app/Game.h"
#include "app/MainGame.h"
#include "core/SystemTimer.h"
#include "engine/base/Log.h"
#include "net/ConnectAttempt.h"
#include "net/FrameReader.h"
#include "net/PacketExecute.h"
#include "server/Common/Frame.h"
#include "server/Common/SocketClient.h"
#include "server/Common/SocketStream.h"

namespace {

constexpr std::size_t kFirstInputSize = 262'144;
constexpr SocketStream::RingSize kOutputSize{1'048'576, 2'097'152};
// The comparison lets 2,999 ms pass, so an attempt is given up from 3,000 ms on.
constexpr std::uint64_t kConnectTimeLimitMs = 2'999;
// A server that has taken the connection but gives no role list in this time is given up, as if it had refused.
constexpr std::uint64_t kRoleListTimeLimitMs = 10'000;
constexpr std::uint64_t kRepeatPauseMs = 1'500;

std::uint64_t now() {
    const SystemTimer* timer = SystemTimer::GetSingleton();
    return timer ? timer->GetNowTime() : 0;
}

}  // namespace

// All that belongs to one connection, so that none of it can reach the next.
struct NetworkSystem::Connection {
    explicit Connection(std::unique_ptr<SocketClient> connected)
        : socket(std::move(connected)), stream(*socket, {kFirstInputSize, reader.ringSizeNeeded()}, kOutputSize) {}

    bool _ProcessInput() {
        if (socket->IsSockError()) {
            engine::logError("m_pClientSocket->IsSockError................");
            return false;
        }
        const int result = stream.Reveive();
        engine::logInfo("nRet = m_pSocketStream->Reveive( )................", result);
        return result >= 0;
    }

    // An empty output counts as success, without a call to Send.
    bool _ProcessOutput() { return stream.output().Length() == 0 || stream.Send() >= 0; }

    // The order of these members matters: the stream is built last, from the socket and from the
    // ring size the reader gives, and is destroyed first.
    std::unique_ptr<SocketClient> socket;
    FrameReader reader;
    SocketStream stream;
};

NetworkSystem::NetworkSystem() = default;
NetworkSystem::~NetworkSystem() = default;

void NetworkSystem::Initial() {
    Release();
    mInitialised = true;
}

void NetworkSystem::Release() {
    DisconnectServer();
    mConnection.reset();
    mRoleListAskedTime.reset();
    mLastSendTimes.clear();
    mState = NET_WORK_STATE::Idle;
    mInitialised = false;
}

void NetworkSystem::Tick(unsigned) {
    if (!mInitialised) return;
    if (mState == NET_WORK_STATE::Connecting) {
        tickConnecting();
    } else if (mState == NET_WORK_STATE::NET_DATA_WORKING) {
        tickWorking();
    }
}

void NetworkSystem::ConnectServer(std::string_view ip, int port) {
    // Without a timer now() would stay 0 and no time limit could ever run out, so no attempt is
    // started.
    if (!mInitialised || !SystemTimer::GetSingleton()) return;
    DisconnectServer();
    mConnection.reset();
    mRoleListAskedTime.reset();
    mConnectStartTime = now();
    mAttempt = std::make_unique<ConnectAttempt>(std::string(ip), port);
    mState = NET_WORK_STATE::Connecting;
}

void NetworkSystem::DisconnectServer() {
    mAttempt.reset();
    // The Connection object stays, with its socket closed. In the working state the next tick
    // finds that socket invalid and logs off.
    if (mConnection) mConnection->socket->Close();
}

bool NetworkSystem::IsValid() const {
    return mAttempt || (mConnection && mConnection->socket->IsSocketValid());
}

bool NetworkSystem::SendPacket(const Packet& packet) {
    if (mState != NET_WORK_STATE::NET_DATA_WORKING) {
        engine::logInfo(mInitialised ? "m_nNetworkState != NET_DATA_WORKING" : "m_pClientSocket == X_NULL");
        return false;
    }
    // The next tick logs off. Doing it here would free the game state under the screen that is sending.
    if (!mConnection || !mConnection->socket->IsSocketValid()) return false;
    // This check comes last because it records the time of the request. A request refused for want
    // of a connection must not start the pause.
    if (isRepeat(packet.GetPacketID())) return false;

    const std::size_t before = mConnection->stream.output().Length();
    const std::size_t size = mConnection->stream.WritePacket(packet);
    const std::size_t grown = mConnection->stream.output().Length() - before;
    // The stream should have grown by the body and its header: a body of 12 bytes adds 12 + kSize.
    // A mismatch is only logged; the message stays queued.
    if (grown != size + FrameHeader::kSize) {
        engine::logError("Packet Size Error! ID=", packet.GetPacketID(), ", SIZE=", size,
                         ", should=", grown - FrameHeader::kSize);
    }
    engine::logInfo("send Packet     ID=", packet.GetPacketID(),
                    ", ------------------------------------------------- ");
    return true;
}

bool NetworkSystem::hasUnsentBytes() const {
    return mConnection && mConnection->stream.output().Length() > 0;
}

// A refusal, too, is reported only when the time is up.
void NetworkSystem::tickConnecting() {
    std::unique_ptr<SocketClient> socket = mAttempt ? mAttempt->takeSocket() : nullptr;
    const bool connected = socket != nullptr;
    if (!connected && now() <= mConnectStartTime + kConnectTimeLimitMs) return;

    // The attempt is dropped before the report, so that a ConnectServer call made from inside
    // ConnectServerDone keeps its new attempt.
    mAttempt.reset();
    if (connected) {
        mConnection = std::make_shared<Connection>(std::move(socket));
        mRoleListAskedTime = now();
    }
    if (MainGame* game = MainGame::GetSingleton()) game->ConnectServerDone(connected);
}

void NetworkSystem::tickWorking() {
    const std::shared_ptr<Connection> connection = mConnection;
    if (!connection || !connection->socket->IsSocketValid()) return logOff();

    const std::optional<Socket::Readiness> socket = connection->socket->Poll();
    if (!socket) return;
    if (socket->exceptional) {
        engine::logError("An exceptional condition on the socket");
        return logOff();
    }
    if (socket->readable && !connection->_ProcessInput()) {
        engine::logError("_ProcessInput() == X_FALSE");
        return logOff();
    }
    if (socket->writable && !connection->_ProcessOutput()) {
        engine::logError("_ProcessOutput() == X_FALSE");
        return logOff();
    }

    connection->reader._ProcessPacketData(connection->stream.input(), [&](const Packet& packet) {
        if (packet.GetPacketID() == PacketId::GCRetRolelist) mRoleListAskedTime.reset();
        PacketExecute::ExecutePacket(packet);
        // Reading stops as soon as a handler has released or replaced the connection, since the
        // frames left over belong to the old one.
        return mConnection == connection;
    });
    // The connection is compared again because a handler may have started another one, which must
    // not be judged in this tick.
    if (mConnection == connection && mRoleListAskedTime && now() > *mRoleListAskedTime + kRoleListTimeLimitMs) {
        engine::logError("No role list within ", kRoleListTimeLimitMs, " ms");
        failLogin();
    }
}

void NetworkSystem::logOff() {
    // Before the role list there is no game to log off from, so the loss is reported as a failed
    // login instead.
    if (mRoleListAskedTime) return failLogin();
    DisconnectServer();
    Game::logOffCallBack();
}

// The player is shown what a failed connect shows, and the log-off follows its OK.
void NetworkSystem::failLogin() {
    // Cleared first, so that one login is reported as failed only once.
    mRoleListAskedTime.reset();
    if (MainGame* game = MainGame::GetSingleton()) game->ConnectServerDone(false);
}

// Only the two fight requests are filtered: a double tap must not cost two fights.
bool NetworkSystem::isRepeat(PacketId id) {
    if (id != PacketId::CGAskFight && id != PacketId::CGArenaChallenge) return false;
    const auto last = mLastSendTimes.find(id);
    // The pause is kept for each id apart, and a refused repeat does not extend it: after a
    // request at 10,000, one at 11,400 is refused and one at 11,500 goes through.
    if (last != mLastSendTimes.end() && now() < last->second + kRepeatPauseMs) return true;
    mLastSendTimes[id] = now();
    return false;
}

bool sendPacket(const Packet& packet) {
    NetworkSystem* network = NetworkSystem::GetSingleton();
    return network && network->SendPacket(packet);
}
