/*
 * Works through the input ring frame by frame: it peeks at the header, checks id and length, waits
 * for the whole body, then decodes it and calls the handler. A frame that fails any check is
 * logged and turned into a count of bytes to drop. That count outlives the call, so a long bad
 * frame can be swallowed over several calls.
 */
#include "net/FrameReader.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "server/Common/Frame.h"
#include "server/Common/InputStream.h"

void FrameReader::_ProcessPacketData(InputStream& input, const Handler& handle) {
    // The rest of a rejected frame has to go first, or its middle would be taken for a header.
    discardArrived(input);
    while (readFrame(input, handle)) {
    }
}

std::size_t FrameReader::ringSizeNeeded() const {
    return FrameHeader::kSize + mFactories.largestPacketSize() + 1;
}

bool FrameReader::readFrame(InputStream& input, const Handler& handle) {
    const std::optional<FrameHeader> header = decodeHeader(input.Peek(FrameHeader::kSize));
    if (!header) return false;
    if (!mFactories.CheckPacketID(header->id)) return reject(input, *header, "unknown id");

    const std::uint32_t maxSize = mFactories.GetPacketMaxSize(header->id);
    if (header->length > maxSize) {
        return reject(input, *header,
                      engine::concat("size error: sizeof (guid ) = ", sizeof(X_GUID), " ,packet id == ", header->id,
                                     ", nPacketLength ==", header->length, " , GetPacketMaxSize() == ", maxSize));
    }
    // Nothing has been consumed yet, so the next call peeks at the same header again.
    if (input.Length() < header->frameSize()) return false;

    std::unique_ptr<Packet> packet = mFactories.CreatePacket(header->id);
    if (!packet) return reject(input, *header, "packet null");

    const DecodeResult decoded = decodeBody(input.Peek(header->frameSize()).subspan(FrameHeader::kSize), *packet);
    bool goOn = false;
    if (decoded) {
        input.Skip(header->frameSize());
        goOn = handle(*packet);
    } else {
        reject(input, *header, engine::concat("read error: ", decoded.fault));
    }
    mFactories.RemovePacket(std::move(packet));
    return goOn;
}

bool FrameReader::reject(InputStream& input, const FrameHeader& header, std::string_view reason) {
    engine::logWarning("---------------------------NetworkSystem::_ProcessPacketData()  ", reason, " (ID=", header.id,
                       ")");
    mBytesToDiscard = header.frameSize();
    discardArrived(input);
    return false;
}

void FrameReader::discardArrived(InputStream& input) {
    // With 5,000 bytes to drop and 2,000 arrived, 2,000 are skipped and 3,000 stay owed.
    const std::uint64_t count = std::min<std::uint64_t>(mBytesToDiscard, input.Length());
    input.Skip(count);
    mBytesToDiscard -= count;
}
