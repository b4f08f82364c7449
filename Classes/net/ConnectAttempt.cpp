#include "net/ConnectAttempt.h"

#include <chrono>
#include <thread>

#include "engine/base/BackgroundWork.h"
#include "server/Common/SocketClient.h"

namespace {

// Enough for an ordinary fight report to arrive between two ticks.
constexpr int kSocketBufferSize = 1'638'400;

std::unique_ptr<SocketClient> connectTo(const std::string& host, int port) {
    auto socket = std::make_unique<SocketClient>();
    if (!socket->Create(host, static_cast<unsigned>(port)) || !socket->Connect()) return nullptr;
    // A blocking socket would freeze the game.
    if (!socket->SetNonBlocking(true)) return nullptr;
    socket->SetSendBufferSize(kSocketBufferSize);
    socket->SetReceiveBufferSize(kSocketBufferSize);
    socket->SetLinger(0);
    // A tick's requests leave together already, so holding them back gains nothing.
    socket->SetNonDelay(true);
    return socket;
}

}  // namespace

ConnectAttempt::ConnectAttempt(std::string host, int port) {
    std::promise<std::unique_ptr<SocketClient>> result;
    mResult = result.get_future();
    std::thread([work = engine::BackgroundWork(), result = std::move(result), host = std::move(host), port]() mutable {
        // The promise goes before the work ends, and takes an unwanted socket with it.
        std::promise(std::move(result)).set_value(connectTo(host, port));
    }).detach();
}

ConnectAttempt::~ConnectAttempt() = default;

bool ConnectAttempt::isInFlight() const {
    return mResult.valid() && mResult.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

std::unique_ptr<SocketClient> ConnectAttempt::takeSocket() {
    return mResult.valid() && !isInFlight() ? mResult.get() : nullptr;
}
