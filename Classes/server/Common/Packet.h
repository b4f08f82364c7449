// The base of every message. A message is a struct derived from `PacketOf` that gives its fields their reset values
// and lists them once, in `fields`. What receiving one does is no business of the wire: see net/PacketExecute.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "server/Common/PacketId.h"
#include "server/Common/Wire.h"

class Packet {
public:
    virtual ~Packet() = default;

    virtual PacketId GetPacketID() const = 0;
    static constexpr std::uint8_t GetEncryptFlag() { return 0; }

    // Reads or writes the body, as the wire's mode says. False when the wire has a fault.
    virtual bool Fill(Wire& wire) = 0;

    // Returns every field to its reset value.
    virtual void CleanUp() = 0;

protected:
    Packet() = default;
    Packet(const Packet&) = default;
    Packet& operator=(const Packet&) = default;
};

template <class Self, PacketId Id>
class PacketOf : public Packet {
public:
    static constexpr PacketId kId = Id;

    PacketId GetPacketID() const final { return Id; }

    bool Fill(Wire& wire) final {
        self().fields(wire);
        return wire.ok();
    }

    void CleanUp() final {
        static const Self blank;
        self() = blank;
    }

    // For the messages with an empty body.
    void fields(Wire&) {}

private:
    Self& self() { return static_cast<Self&>(*this); }
};
