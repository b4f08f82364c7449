/*
 * Starts the desktop game in temporary homes and checks what it keeps there, which server it picks
 * and how it refuses a home it can't use. The fixture's launch() opens a game on
 * options.game.home, play() runs script lines against it, and driver.reset() lets it go before a
 * launch in another home. The device id and log tests need no game: they open desktop::Home on a
 * folder directly and look at the error it or JavaPart throws.
 */
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "app/Game.h"
#include "core/Tables.h"
#include "core/platform/JavaMethods.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "desktop/Host.h"
#include "desktop/JavaPart.h"
#include "engine/service/UserStore.h"
#include "practice/PracticeServer.h"
#include "tests/support/FullDisk.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestHttpServer.h"
#include "tests/support/ZipBuilder.h"

namespace {

using engine::JavaBridge;
using testing::HasSubstr;

constexpr const char* kAppClass = "com/Lumo/Lumo/Lumo";

std::string deviceId() {
    return JavaBridge::callStaticString(kAppClass, {"getDeviceUUID", "()Ljava/lang/String;"}).value();
}

// ASSERT_TRUE returns from this function alone, so after a failed purchase the calling test still
// runs on, already marked as failed.
void buy(const std::string& product) {
    jobject activity = JavaBridge::callStaticObject(kAppClass, {"rtnActivity", "()Ljava/lang/Object;"});
    ASSERT_TRUE(activity && activity->call({"buyProduct", "(Ljava/lang/String;)V"}, product));
}

// Three lines of tab-separated text: the column names, their types, and a single row with id 9.
std::string serverTable(const std::string& name, const std::string& updateHost) {
    return "Id\tName\tAddress\tPort\tUnused\tUpdateHost\tState\nINT\tSTRING\tSTRING\tINT\tINT\tSTRING\tINT\n9\t" +
           name + "\t127.0.0.1\t1\t-1\t" + updateHost + "\t1\n";
}

using HostTest = GameTest;

TEST_F(HostTest, AHomeKeepsItsDeviceIdAndSettingsAndHoldsOneGame) {
    launch();
    const auto id = deviceId();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(home.mode("device-id"), 0600U);
    // The running game still holds this home, so a second holder is turned away, whether it is a
    // Home or a practice server.
    EXPECT_THROW(desktop::Home{home.path()}, std::runtime_error);
    practice::Options server;
    server.home = home.path();
    EXPECT_THAT([&] { practice::PracticeServer{server}; },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("another game or practice server is using")));

    // Nothing here asks for the store to be saved, so the value outlives the restart only if the
    // restart itself writes it out.
    engine::UserStore::set("unflushed", "kept");
    play("restart");
    EXPECT_EQ(deviceId(), id);
    EXPECT_EQ(engine::UserStore::get("unflushed"), "kept");

    driver.reset();
    options.game.home = home.path("another");
    launch();
    EXPECT_NE(deviceId(), id);
}

// The form of an id is the game's own, and an id of another form is neither taken nor cut.
TEST(DeviceId, OnlyAnIdOfTheGamesOwnFormIsTaken) {
    const std::string id = "0123456789abcdef0123456789abcdef";
    const struct {
        std::string content;
        bool taken;
    } cases[] = {
        {id + "\n", true},
        {"\t" + id + " \r\n", true},
        {"", false},
        {"\x9c\xfe\x01\x7f random bytes", false},
        {"0123456789ABCDEF0123456789ABCDEF", false},
        {"0123456789abcdéf0123456789abcdef", false},
        {id + "0", false},
        {id + " and more", false},
        {id.substr(1), false},
    };
    TempDir folder;
    const desktop::Home home(folder.path());
    // Gives an empty string when the id in the file was taken and the text of the error when it
    // was refused, so one comparison serves both kinds of case.
    const auto complaint = [&] {
        try {
            desktop::JavaPart java(home, false);
            const auto* taken = dynamic_cast<engine::JavaString*>(java.callStatic(kAppClass, java::kGetDeviceUuid));
            return taken && taken->text() == id ? std::string() : "not the id in the file";
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
    };
    const std::string refusal =
        folder.path("device-id") + " holds no device id; restore it, or remove it to start afresh";
    // White space around the id is passed over, but capitals, 31 digits, 33 digits or trailing
    // words are refused. The file is read back after each case, because a refused id must be left
    // for its owner to restore.
    for (const auto& [content, taken] : cases) {
        folder.write("device-id", content);
        EXPECT_EQ(complaint(), taken ? "" : refusal) << content;
        EXPECT_EQ(folder.read("device-id"), content) << "never replaced";
    }

    // A link that leads nowhere is an id that can't be read, and it stays as it is.
    std::filesystem::remove(folder.path("device-id"));
    std::filesystem::create_symlink("moved-id", folder.path("device-id"));
    EXPECT_EQ(complaint(), refusal);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path("device-id")));
    // Writing a new id through the dangling link would have created this file.
    EXPECT_FALSE(folder.has("moved-id"));

    std::filesystem::remove(folder.path("device-id"));
    std::filesystem::create_directory(folder.path("device-id"));
    EXPECT_THAT(complaint(), HasSubstr("device-id is a folder, not a device id"));
}

// A pipe would hold the start until something reads it, and a device would take the log away.
TEST(HomeLog, TheLogIsAPlainFileOrTheStartIsRefused) {
    namespace fs = std::filesystem;
    TempDir folder;
    const std::string log = folder.path("lumo.log");
    fs::create_symlink("elsewhere.log", log);
    // This Home is a temporary and is gone at the end of the statement, which frees the folder for
    // the homes below. The log behind the link is created, so a link that leads to a plain file is
    // accepted.
    desktop::Home(folder.path()).path();
    EXPECT_TRUE(fs::is_regular_file(folder.path("elsewhere.log")));

    const std::string refusal = log + " is not a plain file";
    const std::function<void()> makeOther[] = {
        [&] { fs::create_symlink("/dev/null", log); },
        [&] { fs::create_directory(log); },
        [&] { ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0) << std::strerror(errno); },
    };
    for (const auto& make : makeOther) {
        // Removes the link itself and not its target, so elsewhere.log and /dev/null stay. Each
        // later round clears what the round before it made.
        fs::remove(log);
        make();
        try {
            const desktop::Home home(folder.path());
            ADD_FAILURE() << "a home that logs to something other than a file";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(refusal));
        }
    }
}

TEST_F(HostTest, TheServerTableLeadsToThePracticeServerUntilAnUpdateReplacesIt) {
    launch();
    EXPECT_EQ(findRow(TableId::SelectServer, Game::sm_SelectServer).integer(SelectServer::Port), server().gamePort());

    // The update carries one file, a server table whose row is named "Updated". The name is read
    // after a further step, once the version check and the update have run.
    server().publishUpdate("2", buildZip({{"SelectServer.tab", serverTable("Updated", server().httpAddress())}}));
    ASSERT_TRUE(Game::CheckVersion());
    Game::CheckUpData();
    driver->step();
    EXPECT_EQ(Game::getSelectServerName(), "Updated");
}

TEST_F(HostTest, AGameRestartsOnAFullDiskAndSaysWhyItCannotStartAfresh) {
    launch();
    const std::string table = home.read("practice-servers.tab");
    {
        // The full disk lasts for this block, so the table is read back after it has ended. An
        // unchanged table shows that the restart didn't empty a file it could not write again.
        const FullDisk full(0);
        play("restart");
    }
    EXPECT_EQ(home.read("practice-servers.tab"), table);
    EXPECT_EQ(findRow(TableId::SelectServer, Game::sm_SelectServer).integer(SelectServer::Port), server().gamePort());

    driver.reset();
    options.game.home = home.path("another");
    // The new home has no server table yet, so this launch has to write one and can't. The
    // system's own reason, here that of EFBIG, must be part of the message.
    const FullDisk full(0);
    EXPECT_THAT([&] { launch(); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                       HasSubstr("can't write the server table"), HasSubstr(std::strerror(EFBIG)))));
}

TEST_F(HostTest, TheStoreDeliversToAPracticeServerElsewhereAndToNoOther) {
    TestHttpServer web;
    const auto table = serverTable("Elsewhere", TestHttpServer::deadUrl());
    // The mark and an address after the table name the practice server that the store may deliver
    // to. The table's own row leads to a dead update host, so the requests counted below can't be
    // due to it.
    options.game.servers =
        home.write("servers.tab", engine::concat(table, practice::kServerTableMark, web.url(), '\n'));
    launch();
    EXPECT_EQ(driver->practiceServer(), nullptr);
    EXPECT_EQ(Game::getSelectServerName(), "Elsewhere");
    // The same product is bought twice to show that each purchase gets a transaction id of its
    // own.
    buy("gems");
    buy("gems");
    play("wait 0.1");
    const auto requests = web.requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].path, "/android/deliver.php");
    EXPECT_EQ(requests[0].query.at("product_id"), "gems");
    EXPECT_NE(requests[0].query.at("transaction_id"), requests[1].query.at("transaction_id"));

    // The same table without the mark: the store has nowhere to deliver, and the count of requests
    // stays at 2.
    home.write("servers.tab", table);
    play("restart");
    // The log already holds lines from before, so the search starts at its present end.
    const auto logged = home.read("lumo.log").size();
    buy("gems");
    play("wait 0.1");
    EXPECT_EQ(web.requests().size(), 2U);
    EXPECT_THAT(home.read("lumo.log").substr(logged), HasSubstr("the store is closed"));
}

}  // namespace
