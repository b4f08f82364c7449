#include "server/Common/InputStream.h"

#include <algorithm>

#include "server/Common/Socket.h"

namespace {

// The codes for a peer that has closed, by the read that finds out. A read error is one less.
struct ClosedCodes {
    int firstRead;
    int secondRead;
    int readAfterGrowth;
};

constexpr ClosedCodes kStoredAtFront{-1, -1, -4};
constexpr ClosedCodes kStoredInMiddle{-6, -8, -11};
constexpr ClosedCodes kStoredWrapped{-13, -13, -16};

}  // namespace

ByteView InputStream::Peek(std::size_t count) {
    count = std::min(count, Length());
    if (storedPiece().size() < count) straighten();
    return storedPiece().first(count);
}

int InputStream::Reveive(Socket& socket) {
    const ClosedCodes codes = isWrapped() ? kStoredWrapped : startsAtFront() ? kStoredAtFront : kStoredInMiddle;
    int total = 0;

    // True when the free piece was filled, so that more may be waiting.
    const auto readPiece = [&](int closedCode) {
        const std::span room = freePiece();
        if (room.empty()) return true;
        const int count = socket.Receive(room.data(), room.size(), 0);
        if (count <= 0) {
            // A read that would block ends the step with nothing to report; what came before it stays stored.
            if (count == SocketInterface::kWouldBlock) {
                total = 0;
            } else {
                total = count == 0 ? closedCode : closedCode - 1;
            }
            return false;
        }
        commit(static_cast<std::size_t>(count));
        total += count;
        return static_cast<std::size_t>(count) == room.size();
    };

    if (!readPiece(codes.firstRead) || !readPiece(codes.secondRead)) return total;

    const int waiting = socket.Available();
    if (waiting <= 0 || Size() >= maxSize()) return total;
    Resize(static_cast<std::size_t>(waiting) + 1, maxSize());
    readPiece(codes.readAfterGrowth);
    return total;
}
