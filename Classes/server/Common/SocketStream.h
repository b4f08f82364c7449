// A socket with a ring for each direction.
#pragma once

#include <cstddef>

#include "server/Common/InputStream.h"
#include "server/Common/OutputStream.h"

class SocketStream {
public:
    struct RingSize {
        std::size_t first;
        std::size_t max;
    };

    // The socket must outlive the stream.
    SocketStream(Socket& socket, RingSize input, RingSize output)
        : mSocket(socket), mInput(input.first, input.max), mOutput(output.first, output.max) {}

    InputStream& input() { return mInput; }
    const OutputStream& output() const { return mOutput; }

    std::size_t WritePacket(const Packet& packet) { return mOutput.WritePacket(packet); }

    // Both are negative when the connection has failed.
    int Reveive() { return mInput.Reveive(mSocket); }
    int Send() { return mOutput.Flush(mSocket); }

private:
    Socket& mSocket;
    InputStream mInput;
    OutputStream mOutput;
};
