/*
 * Reuses message objects under a lock; a pooled one is reset when it is handed out, not when it
 * returns, so it keeps its old contents in between.
 */
#include "net/PacketFactory.h"

#include <new>

std::unique_ptr<Packet> PacketFactory::CreatePacket() {
    const std::lock_guard lock(mMutex);
    if (mFree.empty()) {
        try {
            return __Create();
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    std::unique_ptr<Packet> packet = std::move(mFree.back());
    mFree.pop_back();
    packet->CleanUp();
    return packet;
}

void PacketFactory::RemovePacket(std::unique_ptr<Packet> packet) {
    const std::lock_guard lock(mMutex);
    mFree.push_back(std::move(packet));
}
