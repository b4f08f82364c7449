/*
 * Runs an updater against a local HTTP server and a temporary home folder, from the version check
 * through download and unpacking to the delegate's callbacks. The fixture is itself the delegate,
 * so errors, progress and successes gather in its members once deliverAnswers has run. An update
 * needs a successful checkUpdate before update. The tests then compare the files and stored
 * settings with what was there before, since a failed update must leave both as they were.
 */
#include <algorithm>
#include <filesystem>
#include <random>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/service/AssetUpdater.h"
#include "engine/service/UserStore.h"
#include "tests/support/ServiceTest.h"
#include "tests/support/TestHttpServer.h"
#include "tests/support/ZipBuilder.h"

namespace {

using engine::AssetUpdater;
using engine::UserStore;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using ErrorCode = AssetUpdater::ErrorCode;

// The generator is default-seeded, so the same size gives the same bytes on each run. Such bytes
// hardly compress, which keeps a package about as large as its content.
std::string noise(std::size_t size) {
    std::string bytes(size, '\0');
    std::generate(bytes.begin(), bytes.end(), [dice = std::mt19937()]() mutable { return static_cast<char>(dice()); });
    return bytes;
}

class AssetUpdaterTest : public ServiceTest, public engine::AssetUpdaterDelegate {
protected:
    // Sets up an installation at version 1 with two files, and a server that offers version 2. The
    // package itself is left to each test.
    AssetUpdaterTest() {
        home.write("store/kept.tab", "kept");
        home.write("store/changed.tab", "old");
        UserStore::set(AssetUpdater::kVersionKey, "1");
        // Puts version 1 on disk, because tests later drop the values in memory with reset and
        // read them back.
        UserStore::flush();
        server.serve("/version.txt", "2");
        updater.emplace(*this);
        updater->setVersionFileUrl(server.url("/version.txt"));
        updater->setPackageUrl(server.url("/package.zip"));
        updater->setStoragePath(home.path("store/"));
    }

    // A failed ASSERT leaves this helper but not the calling test. Errors start afresh with each
    // run, while progress and successes add up over the whole test.
    void runUpdate() {
        errors.clear();
        ASSERT_TRUE(updater->checkUpdate());
        updater->update();
        deliverAnswers();
    }

    // Lists folders as well as files, relative to the home folder. The order of iteration is
    // unspecified, so callers compare without order.
    std::vector<std::string> homeFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path())) {
            names.push_back(entry.path().lexically_relative(home.path()));
        }
        return names;
    }

    void expectNothingChanged() {
        EXPECT_EQ(successes, 0);
        // The full list also catches leftovers, such as a store.zip or a staging folder beside the
        // store.
        EXPECT_THAT(homeFiles(), UnorderedElementsAre("settings.xml", "store", "store/kept.tab", "store/changed.tab"));
        EXPECT_EQ(home.read("store/changed.tab"), "old");
        // Drops the values in memory, so the version checked next is the one that was saved.
        UserStore::reset();
        EXPECT_EQ(updater->version(), "1");
        EXPECT_EQ(UserStore::get(AssetUpdater::kDownloadedVersionKey), "");
    }

    void onError(ErrorCode code) override { errors.push_back(code); }
    void onProgress(int percent) override { progress.push_back(percent); }
    void onSuccess() override { ++successes; }

    // Declared before the updater, so the updater is destroyed first, while the server still
    // exists.
    TestHttpServer server;
    // Optional, so that a test can destroy the updater in the middle of a download and build
    // another in its place.
    std::optional<AssetUpdater> updater;
    std::vector<ErrorCode> errors;
    std::vector<int> progress;
    int successes = 0;
};

TEST_F(AssetUpdaterTest, APackageIsLaidOverTheEarlierOnes) {
    const auto picture = noise(300'000);
    // The two dots in big..png are part of a name, not a step to the parent folder, so this entry
    // must be accepted. The picture's 300,000 bytes make the download long enough for more than
    // two progress reports.
    server.serve("/package.zip", buildZip({{"changed.tab", "new"}, {"empty/", ""}, {"art/big..png", picture}}));
    runUpdate();

    EXPECT_EQ(successes, 1);
    EXPECT_THAT(errors, ElementsAre());
    EXPECT_GT(progress.size(), 2U);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 100);
    EXPECT_THAT(homeFiles(), UnorderedElementsAre("settings.xml", "store", "store/kept.tab", "store/changed.tab",
                                                  "store/empty", "store/art", "store/art/big..png"));
    EXPECT_EQ(home.read("store/changed.tab"), "new");
    EXPECT_TRUE(home.read("store/art/big..png") == picture);
    // Only the owner may enter the folder.
    EXPECT_EQ(home.mode("store"), 0700U);
    UserStore::reset();
    EXPECT_EQ(updater->version(), "2");
    // Once the package is installed, the note of a downloaded version is cleared, so a later
    // update doesn't look for an old package.
    EXPECT_EQ(UserStore::get(AssetUpdater::kDownloadedVersionKey), "");
}

TEST_F(AssetUpdaterTest, TheVersionInUseIsReportedLaterAsNoNewVersion) {
    // The blank and the line break are trimmed before the comparison, which makes this equal to
    // the installed version 1.
    server.serve("/version.txt", " 1\r\n");
    EXPECT_FALSE(updater->checkUpdate());
    // False from checkUpdate covers both a failure and no news, and checkFailed tells them apart.
    // The delegate hears of it only when answers are delivered.
    EXPECT_FALSE(updater->checkFailed());
    EXPECT_THAT(errors, ElementsAre());
    deliverAnswers();
    EXPECT_THAT(errors, ElementsAre(ErrorCode::NoNewVersion));
}

TEST_F(AssetUpdaterTest, WhatIsNotAVersionIsANetworkError) {
    // The bodies of /error and /moved would pass as versions, so their status alone must make them
    // fail. The one for /control starts with a good version too, but its trailing control
    // character isn't trimmed like a line break.
    server.serve("/error", "3", 500);
    server.serve("/moved", "3", 302);
    server.serve("/empty", "");
    server.serve("/page", std::string(5'000, 'x'));
    server.serve("/long", std::string(65, 'x'));
    server.serve("/noise", noise(100));
    server.serve("/control", "2\x01");
    server.stall("/silent");
    // Bounds the wait for /silent, which gets no answer.
    updater->setConnectionTimeout(1);
    for (const auto& url : {server.url("/error"), server.url("/moved"), server.url("/empty"), server.url("/page"),
                            server.url("/long"), server.url("/noise"), server.url("/control"), server.url("/silent"),
                            TestHttpServer::deadUrl(), "file://" + home.path("store/kept.tab")}) {
        SCOPED_TRACE(url);
        errors.clear();
        updater->setVersionFileUrl(url);
        EXPECT_FALSE(updater->checkUpdate());
        EXPECT_TRUE(updater->checkFailed());
        deliverAnswers();
        EXPECT_THAT(errors, ElementsAre(ErrorCode::Network));
    }
}

TEST_F(AssetUpdaterTest, AHostileOrDamagedPackageChangesNothing) {
    // Comes first in each zip built here, so unpacking straight into the store would already have
    // replaced changed.tab by the time the bad entry turned up.
    const ZipEntry change{"changed.tab", "new"};
    auto corrupt = buildZip({change, {"noise", noise(2'000)}});
    // Offset 1,000 falls within the 2,000 bytes of noise, so the zip's structure stays readable
    // and the flipped bit shows in the checksum.
    corrupt[1'000] ^= 1;
    const std::map<std::string, std::string> packages{
        {"parent", buildZip({change, {"../escaped", "x"}})},
        {"parent further in", buildZip({change, {"art/../../escaped", "x"}})},
        {"backslashes", buildZip({change, {"..\\escaped", "x"}})},
        {"absolute", buildZip({change, {home.path("escaped"), "x"}})},
        {"link", buildZip({change, {"out", home.path(), true}, {"out/escaped", "x"}})},
        {"bomb", buildZip({change, {"a", std::string(60'000, 0)}, {"b", std::string(60'000, 0)}})},
        {"folder over a file", buildZip({change, {"kept.tab/inner", "x"}})},
        {"wrong checksum", corrupt},
        {"no zip", "<html>Welcome</html>"},
        {"no bytes", ""},
    };
    // The bomb's two files of 60,000 bytes each fit on their own, but their sum of 120,000
    // doesn't.
    updater->setSizeLimit(100'000);
    for (const auto& [name, package] : packages) {
        SCOPED_TRACE(name);
        server.serve("/package.zip", package);
        runUpdate();
        EXPECT_THAT(errors, ElementsAre(ErrorCode::Uncompress));
        expectNothingChanged();
    }
}

// Unpacking the package's first file whole and the next up to the limit would write the limit's worth on each try.
TEST(Unzip, APackageThatDeclaresTooMuchIsRefusedBeforeAnythingIsWritten) {
    const TempDir folder;
    const std::string package =
        folder.write("package.zip", buildZip({{"a", std::string(60'000, 0)}, {"b", std::string(60'000, 0)}}));
    EXPECT_FALSE(engine::unzip(package, folder.path("staging"), 100'000));
    // The first file alone would fit into 100,000 bytes, so its absence shows that the sizes are
    // added up before writing starts.
    EXPECT_FALSE(folder.has("staging/a"));
    // The limit is inclusive: exactly 120,000 bytes are still unpacked.
    EXPECT_TRUE(engine::unzip(package, folder.path("staging"), 120'000));
    EXPECT_EQ(folder.read("staging/b"), std::string(60'000, 0));
}

TEST_F(AssetUpdaterTest, AFailedDownloadChangesNothingAndCanBeTriedAgain) {
    const auto package = buildZip({{"changed.tab", "new"}});
    // The body is a good package, so only the status 503 tells that the download failed.
    server.serve("/package.zip", package, 503);
    runUpdate();
    EXPECT_THAT(errors, ElementsAre(ErrorCode::Network));
    server.serveTruncated("/package.zip", package);
    runUpdate();
    EXPECT_THAT(errors, ElementsAre(ErrorCode::Network));
    expectNothingChanged();

    server.serve("/package.zip", package);
    runUpdate();
    EXPECT_EQ(home.read("store/changed.tab"), "new");
}

TEST_F(AssetUpdaterTest, AnAbandonedUpdateChangesNothingAndCallsNobody) {
    server.stall("/package.zip");
    ASSERT_TRUE(updater->checkUpdate());
    updater->update();
    // A second call while the first is running must not start another download, so the server sees
    // two requests in all: the version and the package.
    updater->update();
    // Waits until the package request has reached the server, so that the updater is replaced
    // during the transfer and not before it.
    server.waitForRequests(2);
    // Destroys the running updater before building the new one. Both have the same delegate, so a
    // late callback of the old one would show in errors.
    updater.emplace(*this);
    deliverAnswers();

    EXPECT_THAT(errors, ElementsAre());
    EXPECT_EQ(server.requests().size(), 2U);
    expectNothingChanged();
}

TEST_F(AssetUpdaterTest, APackageThatIsAlreadyHereIsNotFetchedAgain) {
    // The package lies beside the store folder under the same name. It is used because the stored
    // downloaded version equals the 2 that the server offers.
    home.write("store.zip", buildZip({{"changed.tab", "new"}}));
    UserStore::set(AssetUpdater::kDownloadedVersionKey, "2");
    runUpdate();
    // The one request is the version check, and progress goes straight to 100.
    EXPECT_EQ(server.requests().size(), 1U);
    EXPECT_THAT(progress, ElementsAre(100));
    EXPECT_EQ(home.read("store/changed.tab"), "new");
}

TEST_F(AssetUpdaterTest, AStoragePathThatCannotBeMadeIsReported) {
    // A regular file stands where the path needs a folder, so nothing can be created below it.
    updater->setStoragePath(home.path("store/kept.tab/below"));
    runUpdate();
    EXPECT_THAT(errors, ElementsAre(ErrorCode::CreateFile));
}

// Writing to a pipe, or reading one, would wait for its other end.
TEST_F(AssetUpdaterTest, APipeInThePackagesPlaceIsReported) {
    // With no downloaded version the updater would write the package to this path, and with 2 it
    // would read it from there, so both directions are tried.
    for (const char* downloaded : {"", "2"}) {
        SCOPED_TRACE(downloaded);
        // The second round can make its pipe only if the first left nothing at this path, as
        // mkfifo fails on an existing name.
        ASSERT_EQ(::mkfifo(home.path("store.zip").c_str(), 0600), 0);
        UserStore::set(AssetUpdater::kDownloadedVersionKey, downloaded);
        runUpdate();
        EXPECT_THAT(errors, ElementsAre(ErrorCode::CreateFile));
        EXPECT_EQ(home.read("store/changed.tab"), "old");
    }
}

}  // namespace
