/*
 * Tests the edges of the practice server: logging in, broken frames, damaged tables, and above all
 * what happens to a save when writing or reading it goes wrong. The usual pattern is to spoil a
 * file in the home or in a copy of the pack, restart the server, and compare the client's picture
 * or the files with what they were. A save moves through fixed names: a draft ends in .new, the
 * one before in .previous, and one that can't be read in .damaged. Several tests drop the client
 * at the end, since its picture would no longer match after a restart.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>

#include <sys/stat.h>

#include "engine/base/Log.h"
#include "practice/io/SaveFile.h"
#include "tests/practice/PracticeTest.h"
#include "tests/support/FullDisk.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ConnectionTest = PracticeTest;

// Relative to a home folder, so the same name serves for the fixture's home and for copies of it.
constexpr const char* kSave = "practice/players/1.json";

// The pack's tables in `copy`, with one of them changed.
std::string packWith(const TempDir& copy, const std::string& table,
                     const std::function<std::string(std::string)>& change) {
    const std::string config = "phone/config/";
    std::filesystem::create_directories(copy.path(config));
    // Files that already exist make this copy throw, so each changed pack needs a fresh TempDir.
    std::filesystem::copy(LUMO_PACK_DIR "/phone/config", copy.path(config));
    copy.write(config + table, change(copy.read(config + table)));
    return copy.path();
}

// The header and the rows of the first `levels` levels.
std::string firstLevels(const std::string& table, int levels) {
    std::istringstream rows(table);
    std::string kept;
    int line = 0;
    for (std::string row; std::getline(rows, row);) {
        // The first two lines are kept unread, because std::stoi would throw on a heading. In the
        // rows below it reads the leading number and stops at the tab.
        if (++line <= 2 || std::stoi(row) <= levels) kept += row + '\n';
    }
    return kept;
}

TEST_F(ConnectionTest, RefusesBadNamesAndThenCreatesTheRole) {
    // The forbidden word stands inside the name, behind another letter, so a comparison of whole
    // names would miss it.
    const std::string forbidden = "a" + tables.rows(TableId::Filter).front().text(Filter::Word);
    const std::pair<std::string, Text> refusals[] = {
        {"", Text::NameLength},     {"   ", Text::NameLength},        {std::string(32, 'x'), Text::NameLength},
        {"Rowan", Text::NameTaken}, {forbidden, Text::NameForbidden}, {"a\nb", Text::NameForbidden},
    };
    TestClient novice(*server);
    ASSERT_TRUE(novice.askRole("device").isNone());
    for (const auto& [name, reason] : refusals) {
        novice.createRole("device", name);
        EXPECT_EQ(novice.result(), reason) << name;
    }

    novice.createRole("device", "Wren");
    // Read before the next request, whose answers take the place of these.
    const X_GUID role = novice.answer<GCRetRolelistPacket>().role;
    novice.createRole("device", "Wren II");
    EXPECT_EQ(novice.result(), Text::RoleExists);

    novice.enter(role);
    EXPECT_EQ(novice.detail.name->view(), "Wren");
    EXPECT_EQ(novice.detail.guideGroup, 0);
    EXPECT_EQ(novice.detail.fightHeroes->front(), novice.hero(tables.config(ConfigKey::StarterHero)).guid);
}

TEST_F(ConnectionTest, RefusesAnotherClientVersion) {
    TestClient old(*server);
    EXPECT_TRUE(old.askRole(kVeteranId, "1.0.3").isNone());
    EXPECT_EQ(old.result(), Text::VersionRefused);
    EXPECT_EQ(old.answer<GCGameResultPacket>().parameter, 1);
}

TEST_F(ConnectionTest, NobodyEntersAnotherUsersRole) {
    TestClient thief(*server);
    // The thief logs in properly as a user without a role, then asks for the veteran's. What is
    // tested is therefore the ownership of the role, not a missing login.
    thief.askRole("thief");
    thief.enter(client->detail.player);
    EXPECT_FALSE(thief.isConnected());
    EXPECT_FALSE(thief.detail.name);
}

TEST_F(ConnectionTest, ASecondLoginTakesOverFromTheFirst) {
    auto second = std::make_unique<TestClient>(*server);
    second->enter(second->askRole(kVeteranId));
    // The first client sent nothing, so it has to fetch what the server told it unasked.
    client->receive();
    EXPECT_EQ(client->result(), Text::AlreadyLoggedIn);
    EXPECT_FALSE(client->isConnected());
    // fight() plays through `client`, so the second session takes its place to show that it works.
    client = std::move(second);
    EXPECT_TRUE(fight(kFirstStage));
}

TEST_F(ConnectionTest, AMalformedFrameDropsThatClientAlone) {
    const Bytes frames[] = {
        {101, 0, 0, 255, 255, 255, 255},     // endless
        {101, 0, 0, 2, 0, 0, 0, 1, 2},       // too short for its fields
        {1, 0, 0, 1, 0, 0, 0, 9},            // too long for them
        {1, 0, 1, 0, 0, 0, 0},               // encrypted
        {62, 0, 0, 4, 0, 0, 0, 7, 0, 0, 0},  // more entries than fit
        {0xFF, 0x7F, 0, 0, 0, 0, 0},         // no such message
    };
    int number = 0;
    for (const Bytes& frame : frames) {
        // A dropped connection is of no further use, so each frame gets a player of its own with a
        // name of its own.
        const auto other = newPlayer(engine::concat("Other", ++number));
        other->sendBytes(frame);
        EXPECT_FALSE(other->isConnected()) << number;
    }
    // A well-formed message is refused too when it comes before the login.
    TestClient early(*server);
    early.send<CGMailAskOpenPacket>();
    EXPECT_FALSE(early.isConnected());
    EXPECT_TRUE(fight(kFirstStage));
}

TEST_F(ConnectionTest, FramesMayArriveInPiecesOrTogether) {
    Bytes bytes = encodeFrame(CGAskItemListPacket());
    appendFrame(bytes, CGMailAskOpenPacket());
    appendFrame(bytes, CGAskAchievementPacket());
    // The pieces end after 3 and 9 bytes, both inside the first frame, so nothing may be answered
    // yet. The rest completes that frame and brings two whole ones, and the answers keep the order
    // of the requests.
    client->sendBytes(ByteView(bytes).first(3));
    client->sendBytes(ByteView(bytes).subspan(3, 6));
    EXPECT_THAT(client->answerIds(), ElementsAre());
    client->sendBytes(ByteView(bytes).subspan(9));
    EXPECT_THAT(client->answerIds(),
                ElementsAre(PacketId::GCNewItemList, PacketId::GCMailOpen, PacketId::GCRetAchievement));
}

TEST_F(ConnectionTest, RefusesAndDropsConnectionsOnDemand) {
    server->setAccepting(false);
    // Refusing new connections must leave the existing one alone, as the fight shows. Dropping
    // connections is the reverse: the old one ends and a new one is let in.
    EXPECT_FALSE(TestClient(*server).isConnected());
    EXPECT_TRUE(fight(kFirstStage));

    server->setAccepting(true);
    server->dropConnections();
    client->receive();
    EXPECT_FALSE(client->isConnected());
    EXPECT_FALSE(TestClient(*server).askRole(kVeteranId).isNone());
}

TEST_F(ConnectionTest, ATakenPortOrAMissingPackIsReported) {
    const TempDir elsewhere;
    // A separate home keeps the running server's claim on its own home from being the reason for
    // the failure.
    const practice::Options options{.home = elsewhere.path(), .resources = LUMO_PACK_DIR, .seed = 1};
    auto gamePortTaken = options;
    gamePortTaken.gamePort = server->gamePort();
    auto httpPortTaken = options;
    httpPortTaken.httpPort = server->httpPort();
    auto noPack = options;
    noPack.resources = home.path();
    for (const auto& bad : {gamePortTaken, httpPortTaken, noPack}) {
        // With round brackets this statement would declare a variable named `bad` instead of
        // starting a server with these options.
        EXPECT_THROW(practice::PracticeServer{bad}, std::runtime_error);
    }
}

TEST_F(ConnectionTest, ATableCutShortIsReportedWithItsLine) {
    TempDir copy;
    const TempDir elsewhere;
    int line = 0;
    const auto cutInHalf = [&](std::string table) {
        table.resize(table.find('\t', table.size() / 2));
        line = static_cast<int>(std::ranges::count(table, '\n')) + 1;
        return table;
    };
    // packWith runs the change here, and with it sets `line`, which the expected message needs
    // further down.
    const practice::Options options{
        .home = elsewhere.path(), .resources = packWith(copy, "HumanLevel.tab", cutInHalf), .seed = 1};
    try {
        practice::PracticeServer{options};
        ADD_FAILURE() << "the server started";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr(engine::concat("HumanLevel.tab: it is cut short at line ", line)));
    }

    // One that claims a terabyte, as a sparse file may, is not read at all.
    std::filesystem::resize_file(copy.path("phone/config/HumanLevel.tab"), std::uintmax_t{1} << 40);
    EXPECT_THAT([&] { practice::PracticeServer{options}; },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("can't read the table")));
}

TEST_F(ConnectionTest, ATableWithAWordOrAnOutsizedNumberForANumberIsReportedWithItsPlace) {
    const TempDir elsewhere;
    // A word, a number too large for an integer, one that 32 bits would turn into 1, and an empty
    // cell.
    for (const char* odd : {"abc", "1e20", "4294967297", ""}) {
        SCOPED_TRACE(odd);
        TempDir copy;
        const auto withOdd = [&](std::string table) {
            return table.replace(table.find("\n3\t48\t"), 7, engine::concat("\n3\t", odd, "\t"));
        };
        const practice::Options options{
            .home = elsewhere.path(), .resources = packWith(copy, "HumanLevel.tab", withOdd), .seed = 1};
        EXPECT_THAT([&] { practice::PracticeServer{options}; },
                    testing::ThrowsMessage<std::runtime_error>(
                        HasSubstr(engine::concat("HumanLevel.tab: line 5, column 2 holds \"", odd, "\""))));
    }
    // A terminal would take the bytes of an escape for orders.
    const std::pair<std::string, std::string> shown[] = {{"\x1b[2J\xff", "?[2J?"},
                                                         {std::string(41, '7') + "x", std::string(40, '7') + "..."}};
    for (const auto& [odd, quoted] : shown) {
        TempDir copy;
        const auto withOdd = [&](std::string table) {
            return table.replace(table.find("\n3\t48\t"), 7, "\n3\t" + odd + "\t");
        };
        const practice::Options options{
            .home = elsewhere.path(), .resources = packWith(copy, "HumanLevel.tab", withOdd), .seed = 1};
        EXPECT_THAT([&] { practice::PracticeServer{options}; },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("column 2 holds \"" + quoted + "\", which")));
    }
}

TEST_F(ConnectionTest, ATurnThatNeedsALevelTheTableLacksIsRefused) {
    const std::string before = client->picture();
    for (const char* table : {"HumanLevel.tab", "HeroExp.tab"}) {
        SCOPED_TRACE(table);
        TempDir copy;
        // Keeps the headings and the levels up to 10, so the fight needs a row that is not there.
        resources = packWith(copy, table, [](const std::string& whole) { return firstLevels(whole, 10); });
        restart();
        EXPECT_FALSE(fight(kFirstStage));
        EXPECT_EQ(client->result(), Text::RequestRefused);
        // Back on the whole pack, the picture must be the one from before the fight: a refused
        // turn leaves nothing half done. It also gives the second table the same start as the
        // first.
        resources = LUMO_PACK_DIR;
        restart();
        EXPECT_EQ(client->picture(), before);
    }
}

TEST_F(ConnectionTest, AGroveWhoseLevelTheTableLacksKeepsItsTimeForLater) {
    TempDir copy;
    resources = packWith(copy, "Wood.tab", [](const std::string& whole) { return firstLevels(whole, 5); });
    restart();
    const std::string harvested = "\"lastHarvest\": 1736121600";
    // Checked before the clock moves as well, or the later check could fail for a save that never
    // held this time.
    ASSERT_THAT(home.read(kSave), HasSubstr(harvested));
    // The clock counts in milliseconds, hence the factor of 1000. Three hours would make a harvest
    // due, but its time must stay as it was.
    server->advanceClock(3 * practice::kHour * 1000);
    client->receive();
    EXPECT_THAT(home.read(kSave), HasSubstr(harvested));
    // On the whole pack, the harvest that waited would change what a restart shows.
    resources = LUMO_PACK_DIR;
    client.reset();
}

TEST_F(ConnectionTest, ASecondServerInTheHomeOrOnItsSavesIsRefused) {
    // Each folder reaches the running server's files by another way: the whole practice folder,
    // the players' folder, one save, or the account book. Comparing the paths as text would miss
    // these, since they all differ from the home's.
    const TempDir linked;
    std::filesystem::create_directory_symlink(home.path("practice"), linked.path("practice"));
    const TempDir playersLinked;
    std::filesystem::create_directories(playersLinked.path("practice"));
    std::filesystem::create_directory_symlink(home.path("practice/players"), playersLinked.path("practice/players"));
    // A link to a save or to the account book leads to a folder that this server writes.
    const TempDir saveLinked;
    std::filesystem::create_directories(saveLinked.path("practice/players"));
    std::filesystem::create_symlink(home.path(kSave), saveLinked.path(kSave));
    const TempDir bookLinked;
    std::filesystem::create_directories(bookLinked.path("practice"));
    std::filesystem::create_symlink(home.path("practice/accounts.json"), bookLinked.path("practice/accounts.json"));
    for (const std::string& other :
         {home.path(), linked.path(), playersLinked.path(), saveLinked.path(), bookLinked.path()}) {
        EXPECT_THAT([&] { practice::PracticeServer({.home = other, .resources = LUMO_PACK_DIR, .seed = 1}); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("another game or practice server is using")))
            << other;
    }
    // With the first server gone, a home behind a link is accepted, so the refusals above came
    // from the use and not from the link. The client goes first because it talks to that server.
    client.reset();
    server.reset();
    const practice::PracticeServer second({.home = linked.path(), .resources = LUMO_PACK_DIR, .seed = 1});
}

TEST_F(ConnectionTest, WhatTheClientHasSeenIsOnDiskWhileTheServerStillRuns) {
    ASSERT_TRUE(fight(kFirstStage));
    TempDir copy;
    // The save is copied while the server runs, so nothing that it might write on closing can
    // help. The account book is left out, and the veteran must be found from the save alone.
    copy.write(kSave, home.read(kSave));
    practice::PracticeServer second(
        {.home = copy.path(), .resources = LUMO_PACK_DIR, .seed = 1, .simulatedClock = true});
    TestClient returning(second);
    returning.enter(returning.askRole(kVeteranId));
    EXPECT_EQ(returning.picture(), client->picture());
}

TEST_F(ConnectionTest, ASaveThatFailsOnAFullDiskLeavesNoDraft) {
    const std::string saved = home.read(kSave);
    {
        // Holds until the end of this block and leaves room for about half a save, so that writing
        // stops in the middle. The same code is accepted afterwards, which shows that the refused
        // turn did not use it up.
        const FullDisk full(saved.size() / 2);
        redeem("LANTERN");
        EXPECT_EQ(client->result(), Text::RequestRefused);
    }
    EXPECT_FALSE(home.has(std::string(kSave) + ".new"));
    EXPECT_EQ(home.read(kSave), saved);

    // The previous save is now the save itself, under a second name.
    redeem("LANTERN");
    EXPECT_EQ(client->result(), Text::GiftCodeAccepted);
    EXPECT_EQ(home.read(std::string(kSave) + ".previous"), saved);
    for (const std::string draft : {".new", ".previous.new"}) EXPECT_FALSE(home.has(kSave + draft)) << draft;
}

// A draft that an earlier server left behind is never written through: a link would take the save to the file that it
// leads to, and a pipe would hold the server.
TEST_F(ConnectionTest, ADraftLeftBehindIsReplaced) {
    const TempDir elsewhere;
    const std::string precious = elsewhere.write("precious.txt", "precious");
    const std::string draft = home.path(kSave) + ".new";
    // The name of the draft is known beforehand, so a link can be laid there.
    std::filesystem::create_symlink(precious, draft);
    redeem("LANTERN");
    EXPECT_EQ(client->result(), Text::GiftCodeAccepted);
    EXPECT_EQ(elsewhere.read("precious.txt"), "precious");
    // Were the link itself moved into the save's place, the save would be a link now.
    EXPECT_FALSE(std::filesystem::is_symlink(home.path(kSave)));

    // Opening a pipe for writing waits for a reader, so a server that opened this one would never
    // answer the fight.
    ASSERT_EQ(::mkfifo(draft.c_str(), 0600), 0);
    EXPECT_TRUE(fight(kFirstStage));
    // symlink_status looks at the name itself; exists() on the path would follow a link and miss
    // one that leads nowhere.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(draft)));
}

// A save may live elsewhere, behind a symbolic link in its place: the link stays, and what it leads to is replaced.
TEST_F(ConnectionTest, ASaveThatIsALinkIsWrittenWhereItLeads) {
    namespace fs = std::filesystem;
    const std::string save = home.path(kSave);
    const std::string previous = save + ".previous";
    const auto expectNoDraft = [&](const std::string& target) {
        // A draft may be left beside the link, beside the previous save or beside the file that
        // the link leads to.
        for (const std::string& draft : {save + ".new", previous + ".new", target + ".new"}) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(draft))) << draft;
        }
    };

    // To a save in another folder, which the previous save leads to as well.
    const TempDir elsewhere;
    const std::string moved = elsewhere.path("hero.json");
    const std::string before = home.read(kSave);
    fs::copy_file(save, moved);
    fs::remove(save);
    fs::create_symlink(moved, save);
    // Both names now lead to one file. Writing the previous save through its link would overwrite
    // the new save, or the new one would replace the old in both. After the fight `moved` must
    // hold the new save and `previous` the old.
    fs::remove(previous);
    fs::create_symlink(moved, previous);
    ASSERT_TRUE(fight(kFirstStage));
    EXPECT_TRUE(fs::is_symlink(save));
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole saves.
    EXPECT_TRUE(practice::readFile(moved) != before);
    EXPECT_TRUE(practice::readFile(previous) == before);
    expectNoDraft(moved);

    // To a name beside it, which the first save makes.
    const std::string kept = home.path("practice/players/kept.json");
    fs::remove(save);
    // A relative link is resolved from its own folder, not from the working directory. Its target
    // does not exist yet, so the server has to follow a link that leads nowhere and create the
    // file there.
    fs::create_symlink("kept.json", save);
    ASSERT_TRUE(fight(kFirstStage));
    EXPECT_TRUE(fs::is_symlink(save));
    EXPECT_TRUE(fs::exists(kept));
    expectNoDraft(kept);
}

TEST_F(ConnectionTest, ATurnThatCannotBeSavedIsUndone) {
    const std::string obstacle = home.path(kSave) + ".new";
    // A folder in the draft's place can't be opened for writing, so the save fails before anything
    // is written.
    std::filesystem::create_directory(obstacle);
    redeem("LANTERN");
    // The refusal must be the only answer. A gift shown to the client before the failed save would
    // be one that the server no longer knows of.
    EXPECT_THAT(client->answerIds(), ElementsAre(PacketId::GCGameResult));
    EXPECT_EQ(client->result(), Text::RequestRefused);

    std::filesystem::remove(obstacle);
    redeem("LANTERN");
    EXPECT_EQ(client->result(), Text::GiftCodeAccepted);
}

// A save cut in half, one that is no save, a word for a number, a value nested far deeper than any save's, values that
// no play leads to, and fields that every save holds missing.
std::vector<std::string> damagesOf(const std::string& sound) {
    // Replaces the number of the first field with that name, wherever it stands in the save.
    const auto with = [&](const std::string& field, const std::string& value) {
        const std::regex number(engine::concat("\"", field, "\": -?[0-9]+"));
        return std::regex_replace(sound, number, engine::concat("\"", field, "\": ", value),
                                  std::regex_constants::format_first_only);
    };
    // The first line of the field at that depth, or the whole of a list of records.
    const auto without = [&](const std::string& field, int depth = 1) {
        // The line break and the exact number of tabs tie the field to its depth, so `level` at
        // depth 1 differs from the one at depth 3 inside a record. The list is tried first, since
        // the other branch would remove only its opening line and leave the records behind.
        const std::regex line(
            engine::concat("\n", std::string(depth, '\t'), "\"", field, "\": (\\[[^\\]]*\\],|[^\n]*)"));
        return std::regex_replace(sound, line, "", std::regex_constants::format_first_only);
    };
    // A parser that calls itself for each bracket without a limit would run out of stack here.
    constexpr std::size_t kDeep = 1'000'000;
    // The order counts: the tests below use element 2, the word for the gems, as a damaged save
    // whose owner can still be read.
    return {sound.substr(0, sound.size() / 2),
            "[]",
            with("gems", "\"many\""),
            with("count", std::string(kDeep, '[') + std::string(kDeep, ']')),
            with("slot", "9999"),
            with("gems", "30000000000"),
            with("level", "100000"),
            with("coins", "-5"),
            with("count", "300"),
            without("coins"),
            without("level"),
            without("exp"),
            without("userId"),
            without("items"),
            without("level", 3),
            without("exp", 3)};
}

TEST_F(ConnectionTest, ADamagedSaveIsSetAsideAndThePreviousOneTakesItsPlace) {
    // Taken before the gift code, because redeeming it turns this state into the previous save,
    // the one that each restart must fall back on.
    const std::string before = client->picture();
    redeem("LANTERN");
    ASSERT_EQ(client->result(), Text::GiftCodeAccepted);
    std::string log;
    // The sink writes into the local `log`, so the earlier one has to be put back before the test
    // ends.
    const auto earlierSink = engine::setLogSink([&](engine::LogLevel, std::string_view line) { log += line; });
    int copy = 0;
    // The damages are made once, from the good save, before the first of them overwrites it.
    for (const std::string& damaged : damagesOf(home.read(kSave))) {
        log.clear();
        home.write(kSave, damaged);
        restart();
        // Files set aside are not overwritten: the first is .damaged, the second .damaged2, and so
        // on.
        const std::string aside = engine::concat(kSave, ".damaged", ++copy == 1 ? "" : std::to_string(copy));
        EXPECT_EQ(home.read(aside), damaged);
        EXPECT_THAT(log, HasSubstr(aside));
        EXPECT_THAT(log, HasSubstr("going on from the previous save"));
        EXPECT_EQ(client->picture(), before) << copy;
    }
    engine::setLogSink(earlierSink);
}

TEST_F(ConnectionTest, WithNoGoodSaveLeftTheLoginIsRefusedUntilTheDamagedOneIsTakenAway) {
    const std::string sound = home.read(kSave);
    const std::string aside = engine::concat(kSave, ".damaged");
    // The first still shows whose save it is. The other two, bytes that are no text and a name
    // that never closes, do not.
    const std::pair<std::string, bool> damages[] = {
        {damagesOf(sound)[2], true}, {"\x93\x01noise", false}, {"{\"userId\": \"" + std::string(100'000, 'a'), false}};
    for (const auto& [damaged, ownerKnown] : damages) {
        home.write(kSave, damaged);
        std::filesystem::remove(home.path(kSave) + ".previous");
        // The first start sets the save aside, and the second finds only the file set aside. It
        // must refuse all the same, or a second try would let the player begin anew over a save
        // that might be rescued.
        for (int start = 0; start < 2; ++start) {
            restart();
            TestClient returning(*server);
            EXPECT_TRUE(returning.askRole(userId).isNone());
            EXPECT_EQ(returning.result(), Text::SaveUnreadable);
            EXPECT_EQ(returning.answer<GCGameResultPacket>().parameter, 1);
            // Asking for a new role in spite of the refusal ends the connection, and the damaged
            // file stays as it was.
            returning.createRole(userId, "Afresh");
            EXPECT_FALSE(returning.isConnected());
            EXPECT_EQ(home.read(aside), damaged);
        }
        TestClient other(*server);
        EXPECT_TRUE(other.askRole("other").isNone());
        EXPECT_EQ(other.result().has_value(), !ownerKnown) << "a save of no known owner may be anyone's";
        // The next case expects the plain name .damaged again, so this one must be gone.
        std::filesystem::remove(home.path(aside));
    }

    // A damaged previous save, with the save itself gone, is kept and told of just the same.
    const std::string previous = engine::concat(kSave, ".previous");
    home.write(previous, damagesOf(sound)[2]);
    // None of the refused starts above may have written a new save; otherwise the previous one
    // would not be needed.
    ASSERT_FALSE(std::filesystem::exists(home.path(kSave)));
    for (int start = 0; start < 2; ++start) {
        restart();
        TestClient returning(*server);
        EXPECT_TRUE(returning.askRole(userId).isNone());
        EXPECT_EQ(returning.result(), Text::SaveUnreadable) << start;
    }
    std::filesystem::remove(home.path(previous + ".damaged"));

    restart();
    EXPECT_FALSE(client->result()) << "once the damaged save is taken away, the player may start afresh";
    client->createRole(userId, "Afresh");
    client->enter(client->answer<GCRetRolelistPacket>().role);
    EXPECT_EQ(client->detail.level, 1);
}

TEST_F(ConnectionTest, ASaveFarLargerThanAnyRealOneIsDamageAndIsNotRead) {
    const std::string before = client->picture();
    redeem("LANTERN");
    ASSERT_EQ(client->result(), Text::GiftCodeAccepted);
    // Spaces behind the text are allowed in JSON, so the content is still good and its size alone
    // makes it damage.
    home.write(kSave, home.read(kSave) + std::string(practice::kLargestSave, ' '));
    restart();
    EXPECT_EQ(client->picture(), before);
    EXPECT_TRUE(home.has(std::string(kSave) + ".damaged"));

    // A gigabyte of nothing, and no previous save: every start tells the player, and none reads it.
    client.reset();
    std::filesystem::remove(home.path(kSave) + ".previous");
    // Lengthening an empty file this way usually takes up no disk space, which keeps the gigabyte
    // cheap.
    std::filesystem::resize_file(home.write(kSave, ""), std::uintmax_t{1} << 30);
    for (int start = 0; start < 2; ++start) {
        restart();
        EXPECT_EQ(client->result(), Text::SaveUnreadable) << start;
    }
    // The name .damaged is taken by the first half of the test. The unchanged size shows that the
    // file was set aside whole.
    EXPECT_EQ(std::filesystem::file_size(home.path(kSave) + ".damaged2"), std::uintmax_t{1} << 30);
    client.reset();
}

// A pipe would hold every start until something wrote to it.
TEST_F(ConnectionTest, ASaveThatIsNoPlainFileIsDamageAndIsNotRead) {
    client.reset();
    // The previous save becomes a pipe too, or the server would start from it and report nothing.
    for (const std::string save : {kSave, "practice/players/1.json.previous"}) {
        std::filesystem::remove(home.path(save));
        ASSERT_EQ(::mkfifo(home.path(save).c_str(), 0600), 0);
    }
    restart();
    EXPECT_EQ(client->result(), Text::SaveUnreadable);
    // The pipe itself was set aside. Asking for its type does not open it, so the test does not
    // wait either.
    EXPECT_EQ(std::filesystem::status(home.path(kSave) + ".damaged").type(), std::filesystem::file_type::fifo);
    client.reset();
}

}  // namespace
