#include "practice/world/World.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/table/NumberText.h"
#include "engine/base/Log.h"
#include "practice/io/SaveFile.h"
#include "practice/state/Archive.h"

namespace practice {
namespace {

// Monday 6 January 2025 at eight, by the server's clock.
constexpr Seconds kFirstMorning = 1'736'121'600;

constexpr std::string_view kSaveExtension = ".json";

Fields saveFields(Player& player, Seconds& savedAt) {
    return [&](Archive& archive) {
        archive("savedAt", savedAt);
        player.fields(archive);
        player.check();
    };
}

// Each reading starts from a new player, so that nothing of a damaged save is left over.
Fields loadFields(Player& player, Seconds& savedAt) {
    return [&](Archive& archive) {
        player = {};
        savedAt = 0;
        saveFields(player, savedAt)(archive);
    };
}

// The save that a file of the folder belongs to: itself, or the one that it was kept for or set aside from.
std::optional<std::filesystem::path> saveOf(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    if (name.ends_with(kSaveExtension)) return file;
    const auto end = name.find(engine::concat(kSaveExtension, "."));
    if (end == std::string::npos) return std::nullopt;
    return file.parent_path() / name.substr(0, end + kSaveExtension.size());
}

// A save names its owner near its start; no more of a damaged one is read.
constexpr std::size_t kOwnerSearched = 64 << 10;

bool isSpace(char byte) {
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

// The user id after `"userId"`, a colon and spaces; nothing unless it is printable and its closing quote follows.
std::optional<std::string_view> userIdAfter(std::string_view rest) {
    const auto skipSpaces = [&] {
        while (!rest.empty() && isSpace(rest.front())) rest.remove_prefix(1);
    };
    skipSpaces();
    if (!rest.starts_with(':')) return std::nullopt;
    rest.remove_prefix(1);
    skipSpaces();
    if (!rest.starts_with('"')) return std::nullopt;
    rest.remove_prefix(1);
    const auto end = std::ranges::find_if(rest, [](char byte) { return byte < ' ' || byte > '~' || byte == '"'; });
    if (end == rest.end() || *end != '"') return std::nullopt;
    return rest.substr(0, static_cast<std::size_t>(end - rest.begin()));
}

// The user id in what is left of a damaged save, or nothing when it can't be made out. One pass over the bytes, as a
// damaged save may hold anything.
std::string ownerIn(std::string_view bytes) {
    constexpr std::string_view kField = "\"userId\"";
    for (auto at = bytes.find(kField); at != std::string_view::npos; at = bytes.find(kField, at + 1)) {
        if (const auto userId = userIdAfter(bytes.substr(at + kField.size()))) return std::string(*userId);
    }
    return {};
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
    std::set<std::filesystem::path> saves;
    for (const auto& file : std::filesystem::directory_iterator(mFolder)) {
        // The number of a save that was set aside is not given out again, so the save can be mended and put back.
        mLastNumber = std::max(mLastNumber, leadingInteger(file.path().filename().string()));
        if (const auto save = saveOf(file.path())) saves.insert(*save);
    }
    for (const auto& save : saves) loadPlayer(save);
}

void World::loadPlayer(const std::string& path) {
    Player player;
    Seconds savedAt = 0;
    const Loading loading = load(path, loadFields(player, savedAt));
    if (loading.outcome == Loading::Outcome::Loaded) {
        mNow = std::max(mNow, savedAt);
        mLastNumber = std::max(mLastNumber, player.number);
        mPlayers.emplace(player.guid(), player);
        return;
    }
    // No good save is left. Its owner is told so, until the damaged file is mended or taken away.
    const auto aside = loading.outcome == Loading::Outcome::Damaged ? loading.setAside : lastSetAside(path);
    if (!aside) return;
    const auto bytes = readFile(*aside, kOwnerSearched);
    mUnreadable.push_back(
        {leadingInteger(std::filesystem::path(path).filename().string()), ownerIn(bytes.value_or(""))});
    engine::logError("practice server: no good save is left of ", path, "; the damaged one is ", *aside);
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

std::optional<int> World::findUnreadable(std::string_view userId) const {
    for (const Unreadable& save : mUnreadable) {
        if (save.owner == userId || save.owner.empty()) return save.number;
    }
    return std::nullopt;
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
