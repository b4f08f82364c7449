// The players, their saves and the clock. Runs every turn, and sends what comes of it to those who are playing.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "practice/io/GamePort.h"
#include "practice/world/Rules.h"
#include "server/Common/Packets/System/SystemPackets.h"

namespace practice {

GCGameResultPacket gameResult(Text result, int parameter = 0);

class World {
public:
    World(const Tables& tables, std::string folder, std::uint64_t seed, Clients& clients);

    const Tables& tables() const { return mTables; }
    const Requests& requests() const { return mRequests; }
    Dice& dice() { return mDice; }

    // Until it is first set, the time of the latest save, or a fixed morning when there is none.
    Seconds now() const { return mNow; }
    void setTime(Seconds now);

    const Player* findPlayer(X_GUID guid) const;
    const Player* findUser(std::string_view userId) const;
    bool isNameTaken(std::string_view name) const;
    // The number of the user's save when none of it could be read. A save whose owner can't be made out is taken
    // for anyone's who has no player.
    std::optional<int> findUnreadable(std::string_view userId) const;

    // Null when the new player can't be saved.
    const Player* createPlayer(std::string userId, std::string name);
    // A client that was playing this player already is dropped.
    void enter(X_GUID guid, ClientId client);
    void leave(ClientId client);
    // None unless the client has entered.
    X_GUID playerOf(ClientId client) const;

    // False when the turn was refused or could not be saved.
    bool play(X_GUID guid, const Turn::Step& step);
    void send(ClientId client, const Packet& packet);
    void tellRules(void (Rules::*moment)(Turn&) const, Turn& turn) const;

private:
    // A turn that came to nothing.
    struct Failure {
        Text reason;
        Turn::Step sequel;
    };

    struct Unreadable {
        int number;
        std::string owner;  // empty when it can't be made out
    };

    void loadPlayers();
    void loadPlayer(const std::string& path);
    void save(Player& player) const;
    void passTime(X_GUID guid);
    std::optional<Failure> attempt(Player& player, const Turn::Step& step);
    Bytes newsOf(Turn& turn, const Player& before) const;
    void sendTo(X_GUID guid, const Bytes& frames);

    const Tables& mTables;
    const std::string mFolder;
    Dice mDice;
    Clients& mClients;
    std::vector<std::unique_ptr<Rules>> mRules = allRules();
    Requests mRequests;
    Seconds mNow;
    int mLastNumber = 0;
    std::map<X_GUID, Player> mPlayers;
    std::vector<Unreadable> mUnreadable;
    std::map<X_GUID, ClientId> mPlaying;
};

}  // namespace practice
