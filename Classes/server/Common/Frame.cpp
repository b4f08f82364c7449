/*
 * Turns messages into frames and back through one Fill for both directions; the header's length is
 * written as 0 and patched once the body is counted.
 */
#include "server/Common/Frame.h"

#include <cstring>

std::optional<FrameHeader> decodeHeader(ByteView bytes) {
    FrameHeader header;
    Wire wire = Wire::reading(bytes);
    wire(header);
    return wire.ok() ? std::optional(header) : std::nullopt;
}

void appendFrame(Bytes& out, const Packet& packet) {
    FrameHeader header{packet.GetPacketID(), Packet::GetEncryptFlag()};
    Wire::writing(out)(header);
    // An offset, not a pointer, since writing the body can reallocate the buffer. The length is
    // the header's last field: in an empty buffer it sits at 7 - 4 = 3.
    const std::size_t lengthAt = out.size() - sizeof header.length;

    Wire body = Wire::writing(out);
    const_cast<Packet&>(packet).Fill(body);  // A writer only looks at the fields.
    header.length = static_cast<std::uint32_t>(body.moved());
    std::memcpy(&out[lengthAt], &header.length, sizeof header.length);
}

Bytes encodeFrame(const Packet& packet) {
    Bytes frame;
    appendFrame(frame, packet);
    return frame;
}

DecodeResult decodeBody(ByteView body, Packet& packet) {
    Wire wire = Wire::reading(body);
    // Leftover bytes are reported only after a successful Fill, so an earlier fault is not
    // replaced.
    if (packet.Fill(wire) && wire.moved() != body.size()) wire.fail("the body is longer than its fields");
    return {wire.fault()};
}
