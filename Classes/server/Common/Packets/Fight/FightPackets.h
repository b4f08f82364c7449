// Asking for a fight and its report, and the state of the levels (copy scenes).
#pragma once

#include <cstdint>

#include "server/Common/GameDefine.h"
#include "server/Common/Packet.h"
#include "server/Common/Packets/Fight/cFightInfo.h"
#include "server/Common/Packets/Item/ItemPackets.h"

struct GCFightInfoPacket final : PacketOf<GCFightInfoPacket, PacketId::GCFightInfo> {
    cFightInfo report;

    // The body is exactly the report, so a change to `cFightInfo` or to a struct nested in it
    // changes this message too.
    void fields(Wire& wire) { wire(report); }
};

// For a level, `copyScene` is set and `opponent` stays none; for any other fight `copyScene` stays
// -1. All three fields travel in both cases.
struct CGAskFightPacket final : PacketOf<CGAskFightPacket, PacketId::CGAskFight> {
    int copyScene = -1;  // -1 for a fight that is not a level
    std::uint8_t mode = 0;
    X_GUID opponent;  // none for a level

    void fields(Wire& wire) { wire(copyScene, mode, opponent); }
};

struct CGAskCopySceneListPacket final : PacketOf<CGAskCopySceneListPacket, PacketId::CGAskCopySceneList> {
    int chapter = -1;

    void fields(Wire& wire) { wire(chapter); }
};

// The chapter is sent once for the whole list, so an entry does not repeat it.
struct GCRetCopySceneListPacket final : PacketOf<GCRetCopySceneListPacket, PacketId::GCRetCopySceneList> {
    struct Entry {
        int copyScene = -1;
        LevelStatus status = LevelStatus::Locked;
        std::uint8_t stars = 0;
        std::uint8_t challenges = 0;

        void fields(Wire& wire) { wire(copyScene, status, stars, challenges); }
    };

    int chapter = -1;
    BoundedList<Entry, 20> entries;

    void fields(Wire& wire) { wire(chapter, entries); }
};

// Holds the same four values as an `Entry` of the list above, but the chapter travels between
// `copyScene` and `status`. Nesting an `Entry` here would therefore change the layout.
struct GCUpdateCopyScenePacket final : PacketOf<GCUpdateCopyScenePacket, PacketId::GCUpdateCopyScene> {
    int copyScene = -1;
    int chapter = -1;
    LevelStatus status = LevelStatus::Locked;
    std::uint8_t stars = 0;
    std::uint8_t challenges = 0;
    int firstAward = 0;
    int secondAward = 0;
    BoundedList<ItemAward, kMaxItemEntries> awardItems;

    void fields(Wire& wire) {
        wire(copyScene, chapter, status, stars, challenges, firstAward, secondAward, awardItems);
    }
};
