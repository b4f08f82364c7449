// The pool of message objects for one kind of incoming message, and the longest body that kind may have.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "server/Common/Packet.h"

class PacketFactory {
public:
    virtual ~PacketFactory() = default;

    virtual PacketId GetPacketID() const = 0;
    virtual std::uint32_t GetPacketMaxSize() const = 0;

    // A message with its reset values, from the pool if that has one. Null when there is no memory for a new one.
    std::unique_ptr<Packet> CreatePacket();
    void RemovePacket(std::unique_ptr<Packet> packet);

private:
    virtual std::unique_ptr<Packet> __Create() const = 0;

    std::mutex mMutex;
    std::vector<std::unique_ptr<Packet>> mFree;
};

template <class PacketType, std::uint32_t MaxSize>
class PacketFactoryOf final : public PacketFactory {
public:
    PacketId GetPacketID() const override { return PacketType::kId; }
    std::uint32_t GetPacketMaxSize() const override { return MaxSize; }

private:
    std::unique_ptr<Packet> __Create() const override { return std::make_unique<PacketType>(); }
};
