/*
 * Assembles a game from its content pack, home, server table and Java part, then starts it, steps
 * it and tells it about the background. The constructor does most of the work in its member
 * initialisers, where each one feeds later ones: the pack and the home go to the practice server,
 * its table gives the address, and the address decides whether the store opens. When other servers
 * are named, no practice server is started, yet their table is still searched for a practice
 * address. launch() enters the game through its JNI functions, and step() then advances it.
 */
#include "desktop/Host.h"

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <future>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "app/NativeEntry.h"
#include "core/SettingData.h"
#include "core/table/Columns.h"
#include "core/table/DBFile.h"
#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/base/PackManifest.h"
#include "engine/scene/Director.h"
#include "engine/service/Files.h"
#include "engine/service/HttpClient.h"
#include "engine/service/RenderThread.h"
#include "engine/touch/TouchDispatcher.h"
#include "practice/PracticeServer.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* kServerTable = "SelectServer.tab";
constexpr const char* kPracticeTable = "practice-servers.tab";
constexpr const char* kInstalledPack = "share/lumo";
constexpr const char* kTableFolder = "config";

// Beside the programs' folder: where it is installed, or else where the build leaves it.
fs::path ownPack() {
    // Two levels up from the program itself: /opt/game/bin/lumo gives /opt/game, then
    // /opt/game/share/lumo if that exists and /opt/game/pack if not.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    std::error_code error;
    return fs::exists(prefix / kInstalledPack, error) ? prefix / kInstalledPack : prefix / "pack";
}

std::string findPack(const std::string& wanted) {
    const fs::path pack = wanted.empty() ? ownPack() : fs::absolute(wanted);
    std::error_code error;
    if (!fs::is_directory(pack / "phone", error)) {
        throw std::runtime_error("no content pack in " + pack.string() + "; build it, or name one with --resources");
    }
    return pack;
}

// A picture or a layout that can't be read would leave a screen without its buttons. The tables may be another
// server's, and their reader checks them. The check goes on while the practice server starts.
std::future<std::optional<std::string>> checkPack(const std::string& pack) {
    // The task owns its copy of the path. A future from std::async waits in its destructor, so a
    // constructor that throws midway still lets the check finish first.
    return std::async(std::launch::async,
                      [phone = pack + "/phone"] { return engine::PackManifest::findFault(phone, kTableFolder); });
}

// A restart asks for the ports of the last run, so that the server table stays as it was and need not be written.
practice::Options lastPorts(practice::Options options, const std::string& table) {
    // Whatever can't be read or parsed, or has no rows, gives back the options unchanged, so a
    // spoilt table never stops the start.
    const auto text = engine::Files::readPath(table);
    DBFile file;
    if (!text || !file.CreateDBFromMemory(*text) || file.GetRecordsNum() == 0) return options;
    const Row row = file.GetFieldsByLineNum(0);
    const std::string& web = row.text(SelectServer::UpdateHost);
    // The last colon, because a scheme brings one of its own: "host:8080" leaves the digits 8080.
    // With no colon the digits are empty, and from_chars reports an error for that as it does for
    // a port above 65535.
    const auto colon = web.rfind(':');
    std::uint16_t httpPort = 0;
    const auto digits = colon == std::string::npos ? std::string_view() : std::string_view(web).substr(colon + 1);
    if (std::from_chars(digits.data(), digits.data() + digits.size(), httpPort).ec != std::errc()) return options;
    options.gamePort = static_cast<std::uint16_t>(row.integer(SelectServer::Port));
    options.httpPort = httpPort;
    return options;
}

std::unique_ptr<practice::PracticeServer> startPractice(const Home& home, const std::string& resources,
                                                        const PracticeSetup& setup) {
    practice::Options options;
    options.home = home.path();
    options.homeLock = home.lock();
    options.resources = resources;
    options.seed = setup.seed;
    options.simulatedClock = setup.simulatedClock;
    // A changed copy; the untouched options remain for the second attempt below.
    const practice::Options again = lastPorts(options, home.path(kPracticeTable));
    if (again.gamePort != 0 && again.httpPort != 0) {
        // Another program may hold the old ports by now, so a failure here is merely logged. A
        // failure of the second attempt goes on to the caller.
        try {
            return std::make_unique<practice::PracticeServer>(again);
        } catch (const std::runtime_error& error) {
            engine::logInfo("the practice server takes other ports: ", error.what());
        }
    }
    return std::make_unique<practice::PracticeServer>(options);
}

std::string saveServerTable(const Home& home, const practice::PracticeServer& server) {
    auto path = home.path(kPracticeTable);
    const std::string table = server.serverTable();
    // A file that is missing or unreadable compares unequal to any table, so it is written.
    if (engine::Files::readPath(path) == table) return path;
    if (!engine::Files::writePath(path, table)) {
        throw std::system_error(errno, std::generic_category(), "can't write the server table " + path);
    }
    return path;
}

// A practice server, in this process or not, leaves its HTTP address in a comment of its server table.
std::optional<std::string> findPracticeAddress(const std::string& serverTable) {
    const auto text = engine::Files::readPath(serverTable);
    if (!text) throw std::runtime_error("can't read the server table " + serverTable);
    const auto mark = text->find(practice::kServerTableMark);
    // No mark means ordinary servers: requests then keep their addresses and the store stays
    // closed.
    if (mark == std::string::npos) return std::nullopt;
    const auto start = mark + practice::kServerTableMark.size();
    // The address ends at the next tab or line end. If there is neither, the count is merely too
    // large, and substr stops at the end of the text.
    return text->substr(start, text->find_first_of("\t\r\n", start) - start);
}

std::string pathAndQuery(const std::string& url) {
    constexpr std::string_view kAfterScheme = "://";
    const auto scheme = url.find(kAfterScheme);
    const auto path = url.find('/', scheme == std::string::npos ? 0 : scheme + kAfterScheme.size());
    return path == std::string::npos ? "/" : url.substr(path);
}

// The game's only requests are registrations and deliveries, and neither knows the practice server's port. A key that
// is set already stays: the server may have been started with it.
void sendRequestsToPractice(const std::string& address) {
    // The address is captured by value, as the rewriter is kept after this function has returned.
    engine::HttpClient::setUrlRewriter([address](const std::string& url) { return address + pathAndQuery(url); });
    if (SettingData::GetStr(SettingData::SIGN_KEY).empty()) {
        SettingData::SetStr(SettingData::SIGN_KEY, practice::Options().signingKey);
    }
}

}  // namespace

// The initialisers run in the order in which the class declares the members, whatever the order
// here. Moving a declaration could make one of them use a member that doesn't exist yet.
Host::Host(const Options& options, const PracticeSetup& setup)
    : mSize(options.size),
      mResources(findPack(options.resources)),
      mPackFault(checkPack(mResources)),
      mHome(options.home),
      mPractice(options.servers.empty() ? startPractice(mHome, mResources, setup) : nullptr),
      mServerTable(mPractice ? saveServerTable(mHome, *mPractice) : fs::absolute(options.servers).string()),
      mPracticeAddress(findPracticeAddress(mServerTable)),
      mJava(mHome, mPracticeAddress.has_value()) {
    // Waits for the check to end. It can be asked once, since get() leaves the future without a
    // result.
    if (const auto fault = mPackFault.get()) {
        throw std::runtime_error("the content pack in " + mResources + " is damaged: " + *fault +
                                 "; build it again, or name another with --resources");
    }
    engine::Files::setResourceDirectory(mResources);
    engine::Files::setWritablePath(mHome.path());
    // From here on the game's own server table is replaced by the chosen one, so this must come
    // before launch().
    engine::Files::substitute(kServerTable, mServerTable);
    if (mPracticeAddress) sendRequestsToPractice(*mPracticeAddress);
}

Host::~Host() {
    // Runs before any member is destroyed, so the game ends while its Java part, practice server
    // and home are still there.
    engine::Application::end();
}

void Host::launch() {
    JNIEnv env;
    // Hands over mJava as the Java machine before nativeInit, so that the game can already call
    // Java while it starts.
    JNI_OnLoad(&mJava, nullptr);
    Java_com_Lumo_Lumo_LumoRenderer_nativeInit(&env, nullptr, mSize.width, mSize.height);
}

void Host::step(float seconds) {
    // In the background neither posted work nor the scene moves on; what was posted waits for the
    // first step after the return.
    if (mInBackground) return;
    engine::RenderThread::runPosted();
    engine::Director::instance().step(seconds);
}

void Host::setInBackground(bool inBackground) {
    auto* application = engine::Application::current();
    // The application is checked first, so that a call without one leaves the flag alone and the
    // same call later still takes effect. The exchange then drops repeated calls with the same
    // value.
    if (!application || std::exchange(mInBackground, inBackground) == inBackground) return;
    if (inBackground) {
        // A finger that is down now may never be reported as lifted, so its touch is ended before
        // the game is told.
        engine::TouchDispatcher::instance().touchCancelled();
        application->applicationDidEnterBackground();
    } else {
        application->applicationWillEnterForeground();
    }
}

}  // namespace desktop
