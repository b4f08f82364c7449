// Hands a received message to its handler, in net/handlers/.
#pragma once

class Packet;

class PacketExecute {
public:
    PacketExecute() = delete;

    // False for a message that has no handler. A handler that throws costs only its message, and is false too.
    static bool ExecutePacket(const Packet& packet);
};
