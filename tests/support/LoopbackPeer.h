// The server's end of a real TCP connection on the loopback interface, worked by the test itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class LoopbackPeer {
public:
    // Listens on a free port.
    LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;
    ~LoopbackPeer();

    std::uint16_t port() const { return mPort; }

    // Takes the next connection in place of the current one.
    bool accept();
    void stopListening();
    void close();

    // Sends as much as fits without waiting, and answers how much that was.
    std::size_t send(std::span<const std::uint8_t> bytes);
    void sendUrgentByte();
    // Waits until the client's system has taken all that was sent.
    void waitUntilDelivered();

    // What has arrived since the last call, after waiting a few seconds at most for that many bytes.
    std::vector<std::uint8_t> receive(std::size_t atLeast = 0);
    // Whether the client closes within a few seconds. What it sent before is discarded.
    bool seesClose();

private:
    int mListener = -1;
    int mConnection = -1;
    std::uint16_t mPort = 0;
};
