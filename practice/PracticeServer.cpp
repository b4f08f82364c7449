#include "practice/PracticeServer.h"

#include <ctime>
#include <filesystem>
#include <list>
#include <mutex>
#include <random>
#include <set>
#include <vector>

#include "engine/base/HomeLock.h"
#include "engine/base/Log.h"
#include "practice/io/FolderLock.h"
#include "practice/io/GamePort.h"
#include "practice/io/HostAndPort.h"
#include "practice/io/WebPort.h"
#include "practice/web/AccountBook.h"
#include "practice/web/Delivery.h"
#include "practice/web/UpdateShelf.h"
#include "practice/world/Gateway.h"
#include "practice/world/World.h"

namespace practice {
namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;

// Two servers in one home, or a server and a game, would each save their own copy of the same player. Two homes may
// share their saves too, through a link to the practice folder, to its players' folder or to a save, so what is
// written is locked as well.
std::shared_ptr<const engine::HomeLock> holdHome(const Options& options) {
    if (options.homeLock) return options.homeLock;
    std::filesystem::create_directories(options.home);
    return engine::HomeLock::take(std::filesystem::canonical(options.home));
}

std::string saveFolder(const Options& options) {
    return options.home + "/practice";
}

std::string playerFolder(const Options& options) {
    return saveFolder(options) + "/players";
}

std::string bookFile(const Options& options) {
    return saveFolder(options) + "/accounts.json";
}

// A save or the account book that is a link is written beside the file that it leads to, perhaps in another home's
// folder, so that folder is locked too, once.
std::list<FolderLock> holdLinkedFolders(const Options& options) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::set<fs::path> held{fs::canonical(saveFolder(options), error), fs::canonical(playerFolder(options), error)};
    std::vector<fs::path> files{bookFile(options)};
    for (const auto& entry : fs::directory_iterator(playerFolder(options), error)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::list<FolderLock> locks;
    for (const fs::path& file : files) {
        if (!fs::is_symlink(fs::symlink_status(file, error))) continue;
        const fs::path folder = fs::canonical(file, error).parent_path();
        if (!error && held.insert(folder).second) locks.emplace_back(folder.string());
    }
    return locks;
}

// A client can't connect to "every address"; on this machine, loopback is one of them.
std::string hostFor(const std::string& address) {
    if (address == "0.0.0.0") return "127.0.0.1";
    if (address == "::") return "::1";
    return address;
}

}  // namespace

// One mutex guards all of it. The web port comes last, so that it is the last to start and the first to stop.
struct PracticeServer::Parts {
    explicit Parts(const Options& options)
        : homeLock(holdHome(options)),
          saveLock(saveFolder(options)),
          playerLock(playerFolder(options)),
          linkedLocks(holdLinkedFolders(options)),
          host(hostFor(options.address)),
          simulated(options.simulatedClock),
          tables(options.resources),
          game(options.address, options.gamePort, mutex),
          world(tables, playerFolder(options), options.seed ? *options.seed : std::random_device()(), game),
          gateway(world, game),
          updates(saveFolder(options) + "/updates"),
          accounts(bookFile(options), options.signingKey),
          simulatedMilliseconds(world.now() * kMillisecondsPerSecond) {
        followClock();
        web.emplace(options.address, options.httpPort, [this](const WebRequest& request) { return answer(request); });
        const std::lock_guard lock(mutex);
        game.start(gateway, [this] { followClock(); });
    }

    ~Parts() {
        web.reset();
        game.stop();
    }

    void followClock() {
        world.setTime(simulated ? simulatedMilliseconds / kMillisecondsPerSecond : std::time(nullptr));
    }

    WebAnswer answer(const WebRequest& request) {
        const std::lock_guard lock(mutex);
        if (!webReachable) return {HttpStatus::Unavailable};
        if (request.path.starts_with("/lumo/")) return updates.answer(request);
        if (request.path == "/ws/reg/iosreg.do") return {HttpStatus::Ok, accounts.answer(request)};
        if (request.path != "/android/deliver.php") return {};
        const Delivery delivery = deliver(world, request);
        game.pump();
        return {HttpStatus::Ok, engine::concat(delivery)};
    }

    const std::shared_ptr<const engine::HomeLock> homeLock;
    const FolderLock saveLock;
    const FolderLock playerLock;
    const std::list<FolderLock> linkedLocks;
    const std::string host;
    const bool simulated;
    std::mutex mutex;
    Tables tables;
    GamePort game;
    World world;
    Gateway gateway;
    UpdateShelf updates;
    AccountBook accounts;
    std::int64_t simulatedMilliseconds;
    bool webReachable = true;
    std::optional<WebPort> web;
};

PracticeServer::PracticeServer(const Options& options) : mParts(std::make_unique<Parts>(options)) {}

PracticeServer::~PracticeServer() = default;

std::uint16_t PracticeServer::gamePort() const {
    const std::lock_guard lock(mParts->mutex);
    return mParts->game.port();
}

std::uint16_t PracticeServer::httpPort() const {
    return mParts->web->port();
}

std::string PracticeServer::httpAddress() const {
    return "http://" + hostAndPort(mParts->host, httpPort());
}

// The pack's servers keep their names and states.
std::string PracticeServer::serverTable() const {
    std::string table =
        "Id\tName\tAddress\tPort\tUnused\tUpdateHost\tState\nINT\tSTRING\tSTRING\tINT\tINT\tSTRING\tINT\n";
    for (const Row server : mParts->tables.rows(TableId::SelectServer)) {
        table += engine::concat(server.key(), "\t", server.text(SelectServer::Name), "\t", mParts->host, "\t",
                                gamePort(), "\t-1\t", httpAddress(), "\t", server.integer(SelectServer::State), "\n");
    }
    return engine::concat(table, kServerTableMark, httpAddress(), "\n");
}

void PracticeServer::settle() {
    const std::lock_guard lock(mParts->mutex);
    mParts->game.pump();
}

void PracticeServer::advanceClock(std::int64_t milliseconds) {
    const std::lock_guard lock(mParts->mutex);
    // What has arrived is answered at the time of its arrival, whichever thread gets to it.
    mParts->game.pump();
    const Seconds before = mParts->world.now();
    mParts->simulatedMilliseconds += milliseconds;
    mParts->followClock();
    if (mParts->world.now() != before) mParts->game.pump();
}

void PracticeServer::publishUpdate(std::string_view version, std::string_view zip, std::string_view fromVersion) {
    const std::lock_guard lock(mParts->mutex);
    mParts->updates.publish(version, zip, fromVersion);
}

void PracticeServer::setHttpReachable(bool reachable) {
    const std::lock_guard lock(mParts->mutex);
    mParts->webReachable = reachable;
}

void PracticeServer::setAccepting(bool accepting) {
    const std::lock_guard lock(mParts->mutex);
    mParts->game.setAccepting(accepting);
}

void PracticeServer::filterFrames(std::function<void(std::vector<std::uint8_t>& frames)> filter) {
    const std::lock_guard lock(mParts->mutex);
    mParts->game.setFilter(std::move(filter));
}

void PracticeServer::dropConnections() {
    const std::lock_guard lock(mParts->mutex);
    mParts->game.dropAll();
}

}  // namespace practice
