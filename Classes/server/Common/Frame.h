// A frame is a 7-byte header and the body of one message. These functions turn messages into frames and bodies into
// messages, for either end of the connection.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "server/Common/Packet.h"

struct FrameHeader {
    static constexpr std::size_t kSize = 7;

    PacketId id{};
    std::uint8_t encryptFlag = 0;
    std::uint32_t length = 0;

    // Header and body together; wide enough for any length.
    std::uint64_t frameSize() const { return std::uint64_t{kSize} + length; }

    void fields(Wire& wire) { wire(id, encryptFlag, length); }
};

// Nothing while fewer than 7 bytes are there.
std::optional<FrameHeader> decodeHeader(ByteView bytes);

void appendFrame(Bytes& out, const Packet& packet);
Bytes encodeFrame(const Packet& packet);

// Tests true when the body was accepted; otherwise `fault` says why it was not.
struct DecodeResult {
    std::string_view fault;

    explicit operator bool() const { return fault.empty(); }
};

// The fields must take up the body exactly. The packet should be new or cleaned up.
DecodeResult decodeBody(ByteView body, Packet& packet);

template <class PacketType>
std::optional<PacketType> decodeBody(ByteView body) {
    std::optional<PacketType> packet(std::in_place);
    if (!decodeBody(body, *packet)) packet.reset();
    return packet;
}
