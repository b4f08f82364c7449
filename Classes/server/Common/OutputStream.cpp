/*
 * Queues whole frames in the ring and sends them piece by piece, since wrapped data lies in two
 * parts.
 */
#include "server/Common/OutputStream.h"

#include "server/Common/Frame.h"
#include "server/Common/Socket.h"

namespace {

constexpr int kOutgrown = -1;
constexpr int kSendFailed = -2;
constexpr int kSendOfEndPieceFailed = -3;
constexpr int kSendOfFrontPieceFailed = -4;

}  // namespace

std::size_t OutputStream::WritePacket(const Packet& packet) {
    const Bytes frame = encodeFrame(packet);
    Write(frame);
    return frame.size() - FrameHeader::kSize;
}

int OutputStream::Flush(Socket& socket) {
    if (Size() > maxSize()) {
        Initsize();
        return kOutgrown;
    }

    // Skipping the end piece unwraps the ring, so the state at the start is kept: if it was
    // wrapped and no longer is, the front piece failed.
    const bool wasWrapped = isWrapped();
    const int total = static_cast<int>(Length());
    while (Length() > 0) {
        const ByteView piece = storedPiece();
        const int count = socket.Send(piece.data(), piece.size(), MSG_NOSIGNAL);
        // Pieces already sent were skipped, so the next call goes on with the unsent rest.
        if (count == 0 || count == SocketInterface::kWouldBlock) return 0;
        if (count < 0) return !wasWrapped ? kSendFailed : isWrapped() ? kSendOfEndPieceFailed : kSendOfFrontPieceFailed;
        Skip(static_cast<std::size_t>(count));
    }
    return total;
}
