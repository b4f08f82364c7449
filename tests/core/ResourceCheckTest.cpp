/*
 * Runs the resource update from the version query to the applied package, against the fixture's
 * web and home directory. An update test serves the answers first, then calls CheckVersion,
 * CheckUpData and deliverAnswers in that order, because the later steps work on what the earlier
 * ones left behind. The outcome is read from the ResourceCheck singleton, the game state and the
 * files under home. Several packages carry a server table, so a changed Game::sm_SelectServer
 * shows that the downloaded table is in use.
 */
#include <cstdlib>

#include "core/SettingData.h"
#include "core/SoundSystem.h"
#include "core/update/ResourceCheck.h"
#include "core/update/ResourceSystem.h"
#include "engine/draw/Image.h"
#include "engine/service/Audio.h"
#include "tests/core/GameFixture.h"
#include "tests/support/Wave.h"
#include "tests/support/ZipBuilder.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Error = ResourceCheck::Error;

class ResourceCheckTest : public GameFixture {
protected:
    ResourceCheckTest() { start(); }

    static ResourceCheck& resources() { return *ResourceCheck::GetSingleton(); }
    // The path contains the selected server, and an applied update can change that selection, so
    // it has to be built anew for each request instead of being stored.
    static std::string servicePath(const std::string& file) {
        return engine::concat("/lumo/platform5/1.0.4/server", Game::sm_SelectServer, '/', file);
    }

    // The package is named after the version the client has now, not the one it moves to: going
    // from 1.0.6 to 1.0.7 fetches 1.0.6--2N.zip. A failed ASSERT leaves only this helper, so the
    // calling test runs on.
    void update(const std::string& from, const std::string& to, const std::string& package) {
        web.serve(servicePath("version.txt"), to);
        web.serve(servicePath(from + "--2N.zip"), package);
        ASSERT_TRUE(Game::CheckVersion());
        ASSERT_EQ(resources().error(), Error::None);
        Game::CheckUpData();
        deliverAnswers();
    }

    std::string packageWithServers(const std::vector<int>& ids) const {
        return buildZip({{"SelectServer.tab", serverTable(ids)}});
    }
};

TEST_F(ResourceCheckTest, CurrentResourcesLeadToTheLogin) {
    web.serve(servicePath("version.txt"), "0.0.0");
    EXPECT_FALSE(Game::CheckVersion());
    Game::CheckUpData();
    deliverAnswers();
    EXPECT_EQ(game().state(), State::Login);
    EXPECT_EQ(web.requests().size(), 1u);
    EXPECT_EQ(home.mode("tmpdir"), 0700u);
}

TEST_F(ResourceCheckTest, AnErrorPageIsNoVersion) {
    // The body alone would pass for a newer version, so it is the status 503 that must turn the
    // answer into a network error. CheckVersion still returns true, which therefore does not prove
    // that an update was found.
    web.serve(servicePath("version.txt"), "1.0.7", 503);
    EXPECT_TRUE(Game::CheckVersion());
    EXPECT_EQ(resources().error(), Error::Network);
    Game::CheckUpData();
    deliverAnswers();
    EXPECT_EQ(web.requests().size(), 1u);
    EXPECT_EQ(game().state(), State::Logo);
}

TEST_F(ResourceCheckTest, AnUpdateReplacesTheTablesUntilTheClientChanges) {
    update("0.0.0", "1.0.6", packageWithServers({7, 8}));
    EXPECT_TRUE(resources().isApplied());
    EXPECT_EQ(resources().getProgress(), 100);
    EXPECT_EQ(Game::sm_SelectServer, 8);

    // The restart has to keep the downloaded state, since the next package is requested under
    // 1.0.6 and from server 8.
    start();
    update("1.0.6", "1.0.7", packageWithServers({7, 9}));
    EXPECT_EQ(resources().getVersion(), "1.0.7");
    EXPECT_EQ(Game::sm_SelectServer, 9);

    // A stored BinVersion that differs from the running client makes the next start drop the
    // downloaded tables: the version falls back to 0.0.0, the selection to 7, and BinVersion is
    // written anew.
    SettingData::SetStr("BinVersion", "1.0.3");
    start();
    EXPECT_EQ(resources().getVersion(), "0.0.0");
    EXPECT_EQ(Game::sm_SelectServer, 7);
    EXPECT_EQ(SettingData::GetStr("BinVersion"), "1.0.4");
}

TEST_F(ResourceCheckTest, ASoundThatALaterUpdateReplacesIsReadAgain) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL's dummy driver opens without sound hardware, so this also works on a machine that has
    // none.
    ASSERT_TRUE(engine::Audio::openDevice());
    update("0.0.0", "1.0.6", buildZip({{"tune.wav", silentWave()}}));
    SoundSystem::playEffect("tune.wav");
    EXPECT_THAT(missing, IsEmpty());

    // The same name now holds data that cannot be played. Only if the copy kept from the first
    // playEffect is dropped will the second call read the file and report it.
    update("1.0.6", "1.0.7", buildZip({{"tune.wav", "RIFF, cut short"}}));
    SoundSystem::playEffect("tune.wav");
    EXPECT_THAT(missing, ElementsAre("tune.wav"));
}

TEST_F(ResourceCheckTest, AHostilePackageChangesNothingAndCanBeFetchedAgain) {
    // The good table comes first in the packages that carry it, so applying entries one by one
    // would already have selected server 99 before the bad entry was met.
    const ZipEntry table{"SelectServer.tab", serverTable({99})};
    for (const std::string& package :
         {buildZip({table, {"../escaped", "x"}}), buildZip({table, {home.path("escaped"), "x"}}),
          buildZip({table, {"link", home.path(), true}, {"link/escaped", "x"}}), std::string("not a package"),
          buildZip({table, {"loginenter.png", "not a picture"}}), buildZip({table, {"UserLogin.ccbi", "<layout>"}}),
          buildZip({table, {"Lang.tab", "id\ttext\nINT\tSTRING\n1\tEnter\n2"}})}) {
        // Each round asks for 0.0.0--2N.zip again, which works only while the failed rounds before
        // it left the version and the selected server alone.
        update("0.0.0", "1.0.7", package);
        EXPECT_EQ(resources().error(), Error::Uncompress);
        EXPECT_FALSE(resources().isApplied());
        EXPECT_EQ(resources().getVersion(), "0.0.0");
        EXPECT_FALSE(home.has("escaped"));
        EXPECT_FALSE(home.has("tmpdir/SelectServer.tab"));
    }

    ASSERT_TRUE(engine::Image(2, 2).savePng(home.path("picture.png")));
    web.serve(servicePath("0.0.0--2N.zip"), buildZip({table, {"loginenter.png", home.read("picture.png")}}));
    // A retry needs no second CheckVersion: CheckUpData fetches the same package name again and
    // clears the error.
    Game::CheckUpData();
    deliverAnswers();
    EXPECT_EQ(resources().error(), Error::None);
    EXPECT_EQ(Game::sm_SelectServer, 99);
    EXPECT_TRUE(home.has("tmpdir/loginenter.png"));
}

TEST_F(ResourceCheckTest, TheStoredVersionCannotSteerTheRequest) {
    SettingData::SetStr("current-version-code", "../a?b");
    update("", "1.0.7", "");
    // The slash and the question mark must arrive as %2F and %3F, or the stored text could change
    // the directory or begin a query. Nothing is served under this path, hence the network error.
    EXPECT_EQ(web.requests().back().target, servicePath("..%2Fa%3Fb--2N.zip"));
    EXPECT_EQ(resources().error(), Error::Network);
}

TEST_F(ResourceCheckTest, WholeFilesAreLoadedWithATerminator) {
    const ResourceSystem& loader = *ResourceSystem::GetSingleton();
    std::vector<char> bytes;
    std::vector<wchar_t> characters;
    // The result counts the content alone, while the buffer gets two zeros more: "ab" gives 2 and
    // four elements.
    EXPECT_EQ(loader.LoadResource(home.write("plain", "ab"), bytes), 2u);
    EXPECT_THAT(bytes, ElementsAre('a', 'b', 0, 0));
    // After the mark FF FE the bytes AC 20 form 0x20AC, the euro sign. The single byte left over
    // is half a unit and is dropped, so the count is 1.
    EXPECT_EQ(loader.LoadResourceUnicode(home.write("wide", "\xFF\xFE\xAC\x20!"), characters), 1u);
    EXPECT_THAT(characters, ElementsAre(L'€', 0, 0));
    EXPECT_EQ(loader.LoadResourceUnicode(home.path("plain"), characters), 0u);
    EXPECT_EQ(loader.LoadResource(home.path("missing"), bytes), 0u);
}

}  // namespace
