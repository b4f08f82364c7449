/*
 * Plays one end of a TCP connection with blocking sockets, whose reads and accepts are held back
 * until poll() reports something. The constructor listens, accept() takes a connection, and the
 * sending and receiving methods work on that one. A closed descriptor is kept as -1.
 */
#include "tests/support/LoopbackPeer.h"

#include <array>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kPatienceMs = 5'000;

// Also true for a hang-up or an error, which the read that follows then reports. A wait of 0 only
// looks.
bool becomesReadable(int descriptor, int waitMs) {
    pollfd wanted{descriptor, POLLIN, 0};
    return ::poll(&wanted, 1, waitMs) > 0;
}

void closeIfOpen(int& descriptor) {
    // The -1 is stored before the close, so a second call does nothing.
    if (descriptor >= 0) ::close(std::exchange(descriptor, -1));
}

}  // namespace

LoopbackPeer::LoopbackPeer() : mListener(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* any = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port was left at 0, so the system picks a free one, and getsockname() writes it back
    // into the address.
    if (::bind(mListener, any, size) != 0 || ::listen(mListener, 4) != 0 || ::getsockname(mListener, any, &size) != 0) {
        throw std::runtime_error("cannot listen on the loopback interface");
    }
    mPort = ntohs(address.sin_port);
}

LoopbackPeer::~LoopbackPeer() {
    close();
    stopListening();
}

bool LoopbackPeer::accept() {
    close();
    if (!becomesReadable(mListener, kPatienceMs)) return false;
    mConnection = ::accept(mListener, nullptr, nullptr);
    const int on = 1;
    // If accept() failed, the descriptor is -1 and this fails too, so one result covers both.
    return ::setsockopt(mConnection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0;
}

void LoopbackPeer::stopListening() {
    closeIfOpen(mListener);
}

void LoopbackPeer::close() {
    closeIfOpen(mConnection);
}

std::size_t LoopbackPeer::send(std::span<const std::uint8_t> bytes) {
    // With these flags a full buffer or a vanished client gives -1 instead of a wait or a SIGPIPE,
    // and that is answered as 0.
    const ssize_t count = ::send(mConnection, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

void LoopbackPeer::sendUrgentByte() {
    ::send(mConnection, "!", 1, MSG_OOB | MSG_NOSIGNAL);
}

void LoopbackPeer::waitUntilDelivered() {
    int unacknowledged = 0;
    for (int waited = 0; waited < kPatienceMs; ++waited) {
        if (::ioctl(mConnection, SIOCOUTQ, &unacknowledged) != 0 || unacknowledged == 0) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::vector<std::uint8_t> LoopbackPeer::receive(std::size_t atLeast) {
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 4096> piece;
    // With 4 of 10 bytes here it waits for more; from the tenth on it takes just what is already
    // there.
    while (becomesReadable(mConnection, bytes.size() < atLeast ? kPatienceMs : 0)) {
        const ssize_t count = ::recv(mConnection, piece.data(), piece.size(), 0);
        if (count <= 0) break;
        bytes.insert(bytes.end(), piece.begin(), piece.begin() + count);
    }
    return bytes;
}

bool LoopbackPeer::seesClose() {
    char byte = 0;
    while (becomesReadable(mConnection, kPatienceMs)) {
        // An orderly close reads as 0 and a reset as -1; both count.
        if (::recv(mConnection, &byte, 1, 0) <= 0) return true;
    }
    return false;
}
