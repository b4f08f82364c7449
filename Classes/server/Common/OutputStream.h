// The frames written and not yet sent.
#pragma once

#include "server/Common/RingBuffer.h"

class Packet;
class Socket;

class OutputStream final : public RingBuffer {
public:
    using RingBuffer::RingBuffer;

    // Returns the length of the body that the frame announces.
    std::size_t WritePacket(const Packet& packet);

    // The number of bytes sent when all went out, and 0 when the rest must wait for the next call. Negative when a send
    // fails, or when the ring has outgrown its maximum: the peer has stopped reading, and all that is unsent is
    // dropped.
    int Flush(Socket& socket);
};
