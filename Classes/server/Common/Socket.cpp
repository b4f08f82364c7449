/*
 * Holds one IPv4 stream descriptor and passes its operations to SocketInterface, so failures come
 * back as return values. CreateSocket has to succeed before options can be set or bytes moved.
 * Poll then tells what the descriptor is ready for, and SocketClose gives it back and clears the
 * address.
 */
#include "server/Common/Socket.h"

#include <array>

#include <arpa/inet.h>
#include <netinet/tcp.h>

namespace {

// The size of Value is handed over as the option's length, so the argument must have the very type
// the system expects. That is why SetNonDelay turns its bool into an int.
template <class Value>
bool setOption(int descriptor, int level, int option, const Value& value) {
    return SocketInterface::socket_setsockopt(descriptor, level, option, &value, sizeof value);
}

// Reading SO_ERROR also clears it in the system, so a pending error is delivered once, and
// IsSockError consumes it just as GetSockError does.
std::optional<int> socketOption(int descriptor, int option) {
    int value = 0;
    socklen_t size = sizeof value;
    if (!SocketInterface::socket_getsockopt(descriptor, SOL_SOCKET, option, &value, &size)) return std::nullopt;
    return value;
}

}  // namespace

Socket::~Socket() {
    SocketClose();
}

bool Socket::CreateSocket() {
    SocketClose();
    mDescriptor = SocketInterface::socket_create(AF_INET, SOCK_STREAM, 0);
    if (!IsSocketValid()) return false;
    mAddress = {};
    mAddress.sin_family = AF_INET;
    return true;
}

void Socket::SocketClose() {
    // In either case the descriptor and the address stay as they are; SocketClient::Close resets
    // them itself afterwards.
    if (!IsSocketValid() || IsSockError()) return;
    SocketInterface::socket_close(mDescriptor);
    mDescriptor = SocketInterface::kInvalidSocket;
    mAddress = {};
}

std::string Socket::GetIp() const {
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &mAddress.sin_addr, text.data(), text.size());
    return text.data();
}

bool Socket::SetLinger(unsigned seconds) {
    // 0 switches lingering off, and 5 becomes {1, 5}: closing may then wait up to five seconds for
    // unsent data.
    return setOption(mDescriptor, SOL_SOCKET, SO_LINGER, linger{seconds != 0, static_cast<int>(seconds)});
}

bool Socket::SetNonBlocking(bool on) {
    return SocketInterface::setsocketnonblocking(mDescriptor, on);
}

bool Socket::SetNonDelay(bool on) {
    return setOption(mDescriptor, IPPROTO_TCP, TCP_NODELAY, int{on});
}

int Socket::GetReceiveBufferSize() const {
    // 0 stands for a size that cannot be read. Linux doubles the size it is asked for, so this can
    // return more than was set.
    return socketOption(mDescriptor, SO_RCVBUF).value_or(0);
}

bool Socket::SetReceiveBufferSize(int size) {
    return setOption(mDescriptor, SOL_SOCKET, SO_RCVBUF, size);
}

int Socket::GetSendBufferSize() const {
    return socketOption(mDescriptor, SO_SNDBUF).value_or(0);
}

bool Socket::SetSendBufferSize(int size) {
    return setOption(mDescriptor, SOL_SOCKET, SO_SNDBUF, size);
}

bool Socket::IsSockError() const {
    return !socketOption(mDescriptor, SO_ERROR);
}

int Socket::GetSockError() const {
    return socketOption(mDescriptor, SO_ERROR).value_or(SocketInterface::kError);
}

std::optional<Socket::Readiness> Socket::Poll() const {
    // A descriptor that fits into no set can never be served.
    if (!IsSocketValid() || mDescriptor >= FD_SETSIZE) return Readiness{.exceptional = true};

    fd_set read;
    FD_ZERO(&read);
    FD_SET(mDescriptor, &read);
    // select overwrites the sets it is given, so each question needs its own copy.
    fd_set write = read;
    fd_set exceptional = read;
    timeval noWait{};
    // The first argument is the highest descriptor plus one, and the zero timeout makes the call
    // return at once.
    if (SocketInterface::socket_select(mDescriptor + 1, &read, &write, &exceptional, &noWait) < 0) return std::nullopt;

    const auto isIn = [this](const fd_set& set) { return FD_ISSET(mDescriptor, &set) != 0; };
    return Readiness{isIn(read), isIn(write), isIn(exceptional)};
}

int Socket::Send(const void* bytes, std::size_t size, int flags) {
    return SocketInterface::socket_send(mDescriptor, bytes, size, flags);
}

int Socket::Receive(void* bytes, std::size_t size, int flags) {
    return SocketInterface::socket_recv(mDescriptor, bytes, size, flags);
}

int Socket::Available() const {
    return SocketInterface::socket_available(mDescriptor);
}
