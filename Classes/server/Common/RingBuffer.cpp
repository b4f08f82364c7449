/*
 * Keeps bytes in a vector used as a ring, with the head at the oldest byte and the tail at the
 * next free one. Write fills the free piece and moves the tail, while Skip moves the head past
 * bytes that are done with. A piece stops at the vector's end, so wrapped data takes two rounds.
 */
#include "server/Common/RingBuffer.h"

#include <algorithm>

RingBuffer::RingBuffer(std::size_t size, std::size_t maxSize) : mBuffer(size), mFirstSize(size), mMaxSize(maxSize) {}

void RingBuffer::Write(ByteView bytes) {
    // With 8 bytes of room, 5 stored and 4 to add, 2 are free: the growth asked for is 3, half the
    // size is 4, and the ring becomes 12.
    if (!bytes.empty() && bytes.size() >= freeSpace()) Resize(bytes.size() - freeSpace() + 1);
    while (!bytes.empty()) {
        const std::span room = freePiece();
        const std::size_t count = std::min(room.size(), bytes.size());
        std::copy_n(bytes.begin(), count, room.begin());
        commit(count);
        bytes = bytes.subspan(count);
    }
}

bool RingBuffer::Skip(std::size_t count) {
    if (count > Length()) return false;
    mHead = (mHead + count) % Size();
    // Starting over whenever the ring runs empty keeps wrapping rare.
    if (mHead == mTail) CleanUp();
    return true;
}

ByteView RingBuffer::storedPiece() const {
    return ByteView(mBuffer).subspan(mHead, std::min(Length(), Size() - mHead));
}

std::span<std::uint8_t> RingBuffer::freePiece() {
    return std::span(mBuffer).subspan(mTail, std::min(freeSpace(), Size() - mTail));
}

void RingBuffer::Resize(std::size_t growth, std::size_t limit) {
    // New room is added at the vector's end, which would tear wrapped data apart, so the data is
    // made one piece first.
    straighten();
    // The inner max with Size() keeps a limit below the present size from shrinking the ring.
    mBuffer.resize(std::min(Size() + std::max(growth, Size() / 2), std::max(limit, Size())));
}

void RingBuffer::Initsize() {
    mBuffer = Bytes(mFirstSize);
    CleanUp();
}

void RingBuffer::straighten() {
    // Taken before the head moves, since it is computed from head and tail. With size 8, head 6
    // and tail 2 it is 4, and the tail ends at 4.
    const std::size_t length = Length();
    std::rotate(mBuffer.begin(), mBuffer.begin() + static_cast<std::ptrdiff_t>(mHead), mBuffer.end());
    mHead = 0;
    mTail = length;
}
