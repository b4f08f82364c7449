// The factories of all the messages that the client accepts, by packet id.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "net/PacketFactory.h"

class PacketClientFactoryManager {
public:
    PacketClientFactoryManager();

    bool CheckPacketID(PacketId id) const { return factoryOf(id) != nullptr; }
    // 0 for an id that is not accepted.
    std::uint32_t GetPacketMaxSize(PacketId id) const;
    // The longest body of any message.
    std::uint32_t largestPacketSize() const;

    // Null for an id that is not accepted.
    std::unique_ptr<Packet> CreatePacket(PacketId id);
    bool RemovePacket(std::unique_ptr<Packet> packet);

private:
    template <class... Factories>
    void _RegisterFactory();
    PacketFactory* factoryOf(PacketId id) const;

    std::array<std::unique_ptr<PacketFactory>, kPacketIdLimit> mFactories;
};
