#include "practice/world/World.h"

#include <algorithm>
#include <filesystem>

#include "core/table/NumberText.h"
#include "engine/base/Log.h"
#include "practice/io/SaveFile.h"
#include "practice/state/Archive.h"

namespace practice {
namespace {

// Monday 6 January 2025 at eight, by the server's clock.
constexpr Seconds kFirstMorning = 1'736'121'600;

Fields saveFields(Player& player, Seconds& savedAt) {
    return [&](Archive& archive) {
        archive("savedAt", savedAt);
        player.fields(archive);
        player.check();
    };
}

}  // namespace

GCGameResultPacket gameResult(Text result, int parameter) {
    GCGameResultPacket packet;
    packet.code = static_cast<int>(result);
    packet.parameter = parameter;
    return packet;
}

World::World(const Tables& tables, std::string folder, std::uint64_t seed, Clients& clients)
    : mTables(tables), mFolder(std::move(folder)), mDice(seed), mClients(clients), mNow(kFirstMorning) {
    for (const auto& rules : mRules) rules->listen(mRequests);
    loadPlayers();
}

void World::loadPlayers() {
    std::filesystem::create_directories(mFolder);
    const std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(mFolder), {});
    for (const auto& file : files) {
        // The number of a save that was set aside is not given out again, so the save can be mended and put back.
        mLastNumber = std::max(mLastNumber, leadingInteger(file.filename().string()));
        Player player;
        Seconds savedAt = 0;
        if (file.extension() != ".json" || !load(file, saveFields(player, savedAt))) continue;
        mNow = std::max(mNow, savedAt);
        mLastNumber = std::max(mLastNumber, player.number);
        mPlayers.emplace(player.guid(), player);
    }
}

void World::save(Player& player) const {
    Seconds savedAt = mNow;
    practice::save(engine::concat(mFolder, "/", player.number, ".json"), saveFields(player, savedAt));
}

void World::setTime(Seconds now) {
    if (std::exchange(mNow, now) == now) return;
    for (const auto& playing : mPlaying) passTime(playing.first);
}

void World::passTime(X_GUID guid) {
    attempt(mPlayers.at(guid), [this](Turn& turn) {
        const int today = dateOf(mNow);
        if (std::exchange(turn.player.today, today) != today) tellRules(&Rules::onNewDay, turn);
        tellRules(&Rules::onTime, turn);
    });
}

const Player* World::findPlayer(X_GUID guid) const {
    const auto found = mPlayers.find(guid);
    return found == mPlayers.end() ? nullptr : &found->second;
}

const Player* World::findUser(std::string_view userId) const {
    for (const auto& entry : mPlayers) {
        if (entry.second.userId == userId) return &entry.second;
    }
    return nullptr;
}

bool World::isNameTaken(std::string_view name) const {
    return std::ranges::any_of(mPlayers, [name](const auto& entry) { return entry.second.name == name; });
}

const Player* World::createPlayer(std::string userId, std::string name) {
    Player player;
    player.number = ++mLastNumber;
    player.userId = std::move(userId);
    player.name = std::move(name);
    player.today = dateOf(mNow);
    if (attempt(player, [this](Turn& turn) { tellRules(&Rules::onCreate, turn); })) return nullptr;
    return &mPlayers.emplace(player.guid(), player).first->second;
}

void World::enter(X_GUID guid, ClientId client) {
    if (const auto earlier = mPlaying.extract(guid); earlier && earlier.mapped() != client) {
        send(earlier.mapped(), gameResult(Text::AlreadyLoggedIn));
        mClients.drop(earlier.mapped());
    }
    // The client holds nothing yet, so it is told nothing of what happened while the player was away.
    passTime(guid);
    mPlaying[guid] = client;
    play(guid, [this](Turn& turn) { tellRules(&Rules::onLogin, turn); });
}

void World::leave(ClientId client) {
    mPlaying.erase(playerOf(client));
}

X_GUID World::playerOf(ClientId client) const {
    for (const auto& [guid, playing] : mPlaying) {
        if (playing == client) return guid;
    }
    return kNoGuid;
}

bool World::play(X_GUID guid, const Turn::Step& step) {
    const auto found = mPlayers.find(guid);
    if (found == mPlayers.end()) return false;
    const std::optional<Failure> failure = attempt(found->second, step);
    if (!failure) return true;
    sendTo(guid, encodeFrame(gameResult(failure->reason)));
    if (failure->sequel) attempt(found->second, failure->sequel);
    return false;
}

std::optional<World::Failure> World::attempt(Player& player, const Turn::Step& step) {
    const Player before = player;
    Turn turn(*this, player);
    try {
        step(turn);
        if (player != before) save(player);
    } catch (const Refusal& refusal) {
        player = before;
        return Failure{refusal.reason, turn.mAfterRefusal};
    } catch (const std::exception& error) {
        engine::logError("practice server: a turn of ", before.name, " was undone: ", error.what());
        player = before;
        return Failure{Text::RequestRefused, turn.mAfterRefusal};
    }

    const Bytes replies = std::exchange(turn.mFrames, {});
    if (mPlaying.contains(player.guid())) sendTo(player.guid(), newsOf(turn, before));
    sendTo(player.guid(), replies);
    for (const auto& playing : mPlaying) sendTo(playing.first, turn.mBroadcast);
    for (const auto& [other, visit] : turn.mVisits) play(other, visit);
    return std::nullopt;
}

Bytes World::newsOf(Turn& turn, const Player& before) const {
    if (turn.player != before) {
        for (const auto& rules : mRules) rules->report(turn, before);
    }
    if (turn.mDetail) {
        // The client applies the guide group whenever the purchases arrive, whether it was sent or not.
        if (turn.mDetail->bearPointPurchases) turn.mDetail->guideGroup = turn.player.guideGroup;
        turn.send(*turn.mDetail);
    }
    return std::move(turn.mFrames);
}

void World::tellRules(void (Rules::*moment)(Turn&) const, Turn& turn) const {
    for (const auto& rules : mRules) (*rules.*moment)(turn);
}

void World::send(ClientId client, const Packet& packet) {
    mClients.send(client, encodeFrame(packet));
}

void World::sendTo(X_GUID guid, const Bytes& frames) {
    if (const auto found = mPlaying.find(guid); found != mPlaying.end()) mClients.send(found->second, frames);
}

}  // namespace practice
