// Changes to the player's own values.
#pragma once

struct GCRetHumanDetailAttrPacket;

struct GCRetHumanDetailAttrPacketHandler {
    static void Execute(const GCRetHumanDetailAttrPacket& packet);
};
