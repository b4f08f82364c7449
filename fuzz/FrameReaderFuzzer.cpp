// Any bytes as a stream of frames. However the stream is split, the same messages must come out of it, and each must
// be one that can be written and read again.
#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"
#include "net/FrameReader.h"
#include "server/Common/Frame.h"
#include "server/Common/InputStream.h"

namespace {

// Small, so that the ring wraps and grows.
constexpr std::size_t kFirstRingSize = 16;

// The messages that were accepted, written out again.
Bytes readInPieces(ByteView stream, std::size_t pieceSize) {
    FrameReader reader;
    InputStream input(kFirstRingSize, reader.ringSizeNeeded());
    Bytes messages;
    while (!stream.empty()) {
        const std::size_t count = std::min(pieceSize, stream.size());
        input.Write(stream.first(count));
        stream = stream.subspan(count);

        for (std::size_t before = 0; before != input.Length();) {
            before = input.Length();
            reader._ProcessPacketData(input, [&](const Packet& packet) {
                appendFrame(messages, packet);
                return true;
            });
        }
    }
    return messages;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    if (size == 0) return 0;
    const ByteView stream(data + 1, size - 1);

    const Bytes messages = readInPieces(stream, SIZE_MAX);
    if (readInPieces(stream, data[0] + 1u) != messages) std::abort();
    if (readInPieces(messages, SIZE_MAX) != messages) std::abort();
    return 0;
}
