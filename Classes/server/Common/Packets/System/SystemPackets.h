// The heartbeat, the server's clock and its report of what came of a request.
#pragma once

#include "server/Common/Packet.h"

struct CGHeartBeatPacket final : PacketOf<CGHeartBeatPacket, PacketId::CGHeartBeat> {};

struct GCTimePacket final : PacketOf<GCTimePacket, PacketId::GCTime> {
    int serverSeconds = 0;

    void fields(Wire& wire) { wire(serverSeconds); }
};

struct GCGameResultPacket final : PacketOf<GCGameResultPacket, PacketId::GCGameResult> {
    int code = -1;  // also the id of the text to show
    int parameter = 0;

    void fields(Wire& wire) { wire(code, parameter); }
};
