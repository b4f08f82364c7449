// The bytes received and not yet read. When it is full and may grow no further, the rest waits in the socket: no byte
// is ever dropped.
#pragma once

#include <cstddef>

#include "server/Common/RingBuffer.h"

class Socket;

class InputStream final : public RingBuffer {
public:
    using RingBuffer::RingBuffer;

    // The first `count` bytes in one piece, or all there are if fewer. Good until the stream is next changed.
    ByteView Peek(std::size_t count);

    // Takes in what the socket holds and answers how many bytes that was. When the peer has closed or the read fails,
    // the answer is a negative code that tells at which read it happened.
    int Reveive(Socket& socket);
};
