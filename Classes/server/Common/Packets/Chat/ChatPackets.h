// A chat line on its way to the server and on its way to the other players.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "server/Common/GameDefine.h"
#include "server/Common/Packet.h"

inline constexpr std::size_t MAX_CHAT_SIZE = 128;

// What both directions carry.
struct ChatBody {
    // The text area keeps room for a terminator, which does not travel.
    static constexpr std::size_t kMaxContentSize = MAX_CHAT_SIZE - 1;

    ENUM_CHAT_TYPE type = ENUM_CHAT_TYPE::None;
    BoundedList<char, MAX_CHAT_SIZE> contentBytes;
    BoundedList<std::array<std::uint8_t, 2>, 10> pairs;

    // A longer text is cut between characters.
    void SetContent(std::string_view text) { contentBytes.assign(utf8Prefix(text, kMaxContentSize)); }

    std::string_view content() const {
        const std::string_view stored(contentBytes.begin(), contentBytes.size());
        return stored.substr(0, stored.find('\0'));
    }

    void bodyFields(Wire& wire) {
        wire(type);
        wire.list<std::uint8_t>(contentBytes);
        wire.list<std::uint8_t>(pairs);
    }
};

struct CGChatPacket final : PacketOf<CGChatPacket, PacketId::CGChat>, ChatBody {
    X_GUID receiver;  // none for a channel message

    void fields(Wire& wire) {
        bodyFields(wire);
        wire(receiver);
    }
};

struct GCChatPacket final : PacketOf<GCChatPacket, PacketId::GCChat>, ChatBody {
    X_GUID sender;
    RoleName senderName;

    void fields(Wire& wire) {
        bodyFields(wire);
        wire(sender, senderName);
    }
};
