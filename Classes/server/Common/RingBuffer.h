// What the input and output streams share: a ring of bytes that can grow. One byte always stays free, which is how a
// full ring differs from an empty one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "server/Common/Wire.h"

class RingBuffer {
public:
    // The size must be at least 1.
    RingBuffer(std::size_t size, std::size_t maxSize);

    std::size_t Length() const { return mTail >= mHead ? mTail - mHead : Size() - mHead + mTail; }
    std::size_t Size() const { return mBuffer.size(); }

    // Appends the bytes, growing first if they would fill the ring. The maximum size is not consulted.
    void Write(ByteView bytes);
    // All or nothing.
    bool Skip(std::size_t count);
    void CleanUp() { mHead = mTail = 0; }

protected:
    ~RingBuffer() = default;

    std::size_t maxSize() const { return mMaxSize; }
    std::size_t freeSpace() const { return Size() - Length() - 1; }
    bool isWrapped() const { return mTail < mHead; }
    bool startsAtFront() const { return mHead == 0; }

    // The stored bytes from the head, and the free ones from the tail, each as far as they run without wrapping.
    ByteView storedPiece() const;
    std::span<std::uint8_t> freePiece();
    void commit(std::size_t count) { mTail = (mTail + count) % Size(); }

    // Grows by that many bytes or by half, whichever is more, but not beyond the limit.
    void Resize(std::size_t growth, std::size_t limit = SIZE_MAX);
    // Discards everything and returns to the first size.
    void Initsize();
    // Moves the stored bytes to the front, in one piece.
    void straighten();

private:
    Bytes mBuffer;
    std::size_t mFirstSize;
    std::size_t mMaxSize;
    std::size_t mHead = 0;
    std::size_t mTail = 0;
};
