// Opening a purchase: the server answers with the order that the store is to be given.
#pragma once

#include "server/Common/Packet.h"

struct CGAskChargePacket final : PacketOf<CGAskChargePacket, PacketId::CGAskCharge> {
    int chargeId = -1;

    void fields(Wire& wire) { wire(chargeId); }
};

struct GCRetChargePacket final : PacketOf<GCRetChargePacket, PacketId::GCRetCharge> {
    int purchaseValue = 0;
    int chargeId = -1;
    int zone = 0;
    FixedText<40> order;

    void fields(Wire& wire) { wire(purchaseValue, chargeId, zone, order); }
};
