// Cuts what the clients send into frames, takes them through login and role creation, and hands the requests of those
// who have entered to the world. A client that breaks the protocol is dropped.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "practice/io/GamePort.h"
#include "server/Common/Frame.h"
#include "server/Common/Packets/Login/LoginPackets.h"

namespace practice {

class World;
struct Player;

class Gateway final : public GamePort::Listener {
public:
    Gateway(World& world, Clients& clients) : mWorld(world), mClients(clients) {}

    std::size_t onBytes(ClientId client, ByteView bytes) override;
    void onClosed(ClientId client) override;

private:
    struct Login {
        std::optional<std::string> userId;
        X_GUID role;  // once its data was asked for
    };

    // These are false when the client is to be dropped.
    bool onFrame(ClientId client, PacketId id, ByteView body);
    bool onRequest(ClientId client, PacketId id, ByteView body);
    template <class Request>
    bool decodeAndAnswer(ClientId client, ByteView body);
    bool answer(ClientId client, const CGAskRolelistPacket& request);
    bool answer(ClientId client, const CGCreateRolePacket& request);
    bool answer(ClientId client, const CGAskUserDataPacket& request);
    bool answer(ClientId client, const CGAskEnterScenePacket& request);

    void sendRole(ClientId client, const Player* player);

    World& mWorld;
    Clients& mClients;
    std::map<ClientId, Login> mLogins;
};

}  // namespace practice
