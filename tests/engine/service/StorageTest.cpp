/*
 * Exercises the layers that keep data on disk: file lookup and writing, the XML settings store,
 * and sealed secrets. The tests write files into temporary folders, act through the store, and
 * call UserStore::reset to imitate a restart, after which only what was flushed can be read.
 * Damaged or unwritable files must lose no data silently.
 */
#include <cerrno>
#include <cstring>
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/base/Utf8.h"
#include "engine/service/Files.h"
#include "engine/service/Secret.h"
#include "engine/service/UserStore.h"
#include "tests/support/ServiceTest.h"

namespace {

using engine::Files;
using engine::Secret;
using engine::UserStore;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

using FilesTest = ServiceTest;
using UserStoreTest = ServiceTest;
using SecretTest = ServiceTest;

// A sparse file may claim a terabyte, and the settings, the key and the device id are read at every start.
TEST_F(FilesTest, AFileFarLargerThanAnyOfTheGamesIsNotRead) {
    // Extending an empty file to 2^40 bytes takes hardly any disk space where sparse files are
    // supported, yet reading it whole would exhaust memory.
    std::filesystem::resize_file(home.write("settings.xml", ""), std::uintmax_t{1} << 40);
    EXPECT_EQ(Files::readPath(home.path("settings.xml")), std::nullopt);
    EXPECT_EQ(UserStore::get("a"), "");
    UserStore::set("a", "1");
    EXPECT_TRUE(UserStore::flush());
    // The refused file counts as damaged: it is moved aside at its full size and the new settings
    // take its name.
    EXPECT_EQ(std::filesystem::file_size(home.path("settings.xml.damaged")), std::uintmax_t{1} << 40);
}

TEST_F(FilesTest, ADownloadComesBeforeASubstituteAndThatBeforeThePack) {
    // The first path is an absolute folder for downloads, and the other two are folders in the
    // pack, tried in this order.
    Files::setSearchPaths({home.path("downloads"), "first", "second"});
    pack.write("second/a.tab", "second");
    // The name matches a folder here, which must read as no file.
    pack.write("first/folder.tab/file", "");
    EXPECT_EQ(Files::read("a.tab"), "second");
    EXPECT_EQ(Files::read("second/a.tab"), "second");
    EXPECT_EQ(Files::read("folder.tab"), std::nullopt);
    EXPECT_EQ(Files::read(""), std::nullopt);

    Files::substitute("a.tab", home.write("mine.tab", "substitute"));
    EXPECT_EQ(Files::read("a.tab"), "substitute");

    home.write("downloads/a.tab", "download");
    // Earlier lookups of a.tab are remembered, so the new download would go unnoticed without
    // this.
    Files::clearLookupCache();
    EXPECT_EQ(Files::read("a.tab"), "download");
}

TEST_F(UserStoreTest, OnlyFlushedValuesSurviveARestart) {
    // XML parsers turn raw tabs and line breaks in an attribute into spaces, so these survive only
    // if written as character references.
    const std::string awkward = " <a b=\"c\">&amp;'\t\r\n\xE9\xBE\x99 ";
    UserStore::set("awkward", awkward);
    ASSERT_TRUE(UserStore::flush());
    UserStore::set("late", "lost");
    UserStore::reset();

    EXPECT_EQ(UserStore::get("awkward"), awkward);
    EXPECT_EQ(UserStore::get("late"), "");
    EXPECT_EQ(home.mode("settings.xml"), 0600U);
}

// The file stays well-formed XML, which holds UTF-8 and no control characters but tabs and line breaks.
TEST_F(UserStoreTest, WhatXmlCannotHoldIsSavedAsAQuestionMark) {
    // The bytes E9 and F4 aren't valid UTF-8 here. The first case sets no account, so its value
    // comes from this file and must be repaired as well.
    home.write("settings.xml", "<settings><setting key=\"ACCOUNT\" value=\"J\xE9r\xF4me\"/></settings>");
    // Each byte outside a valid sequence becomes one question mark, so the surrogate ED A0 80 and
    // the overlong C0 AF give five. U+FFFE and U+FFFF are well-formed but barred from XML, and
    // give one each.
    const struct {
        std::string value;
        std::string saved;
    } cases[] = {
        {"J\xE9r\xF4me", "J?r?me"},
        {"a\x01"
         "b\x1F"
         "c\x7F",
         "a?b?c\x7F"},
        {std::string("nul\0!", 5), "nul?!"},
        {"\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xBF\xBD", "??\xEF\xBF\xBD"},
        {"\xED\xA0\x80\xC0\xAF", "?????"},
    };
    for (const auto& [value, saved] : cases) {
        UserStore::reset();
        if (value != cases[0].value) UserStore::set("ACCOUNT", value);
        UserStore::set("key \x85", "changed");
        ASSERT_TRUE(UserStore::flush());
        const std::string text = home.read("settings.xml");
        // Text that needs no repair is valid UTF-8.
        EXPECT_EQ(engine::utf8::repaired(text), text);
        // Escaping doesn't make a control character legal in XML 1.0. The pattern finds references
        // to 0 to 31 except 9, 10 and 13, the tab and the line breaks.
        EXPECT_THAT(text, Not(ContainsRegex("&#0*([0-8]|1[124-9]|2[0-9]|3[01]);")));
        UserStore::reset();
        EXPECT_EQ(UserStore::get("ACCOUNT"), saved);
        EXPECT_EQ(UserStore::get("key ?"), "changed");
    }
}

// A file that is a link keeps the link, and the file that it leads to gets the settings.
TEST_F(UserStoreTest, TheSettingsAreWrittenThroughALink) {
    const std::string settings = home.path("settings.xml");
    // The first target exists and the second doesn't, so a dangling link must have its target
    // created. Both are relative to the link's folder.
    for (const std::string target : {"kept/settings.xml", "kept/new.xml"}) {
        home.write("kept/settings.xml", "<settings/>");
        std::filesystem::remove(settings);
        std::filesystem::create_symlink(target, settings);
        UserStore::reset();
        UserStore::set("a", target);
        ASSERT_TRUE(UserStore::flush());
        EXPECT_TRUE(std::filesystem::is_symlink(settings));
        EXPECT_THAT(home.read(target), HasSubstr(target));
        UserStore::reset();
        EXPECT_EQ(UserStore::get("a"), target);
    }
    std::filesystem::remove(settings);
    // The link leads to itself, so following it can't end. The write must fail with ELOOP and
    // leave the link in place.
    std::filesystem::create_symlink("settings.xml", settings);
    EXPECT_FALSE(Files::writePath(settings, "a loop"));
    EXPECT_EQ(errno, ELOOP);
    EXPECT_TRUE(std::filesystem::is_symlink(settings));
}

TEST_F(UserStoreTest, EveryDamagedFileIsKeptAndReported) {
    const std::string cut = "<settings><setting key='a' value='1'/><sett";
    // The first is cut off within a tag, and the second is well-formed but has the wrong root.
    for (const auto& damaged : {cut, std::string("<other/>")}) {
        home.write("settings.xml", damaged);
        UserStore::reset();
        // Even the complete setting before the cut isn't taken over, so the store starts empty.
        EXPECT_EQ(UserStore::get("a"), "");
        UserStore::set("a", "2");
        EXPECT_TRUE(UserStore::flush());
    }
    EXPECT_EQ(home.read("settings.xml.damaged"), cut);
    // The second damaged file gets a number, so it doesn't overwrite the first.
    EXPECT_EQ(home.read("settings.xml.damaged-2"), "<other/>");
    EXPECT_THAT(log, HasSubstr("settings.xml.damaged"));
}

TEST_F(UserStoreTest, AFailedFlushIsReportedAndMadeUpForByTheNext) {
    // The folder doesn't exist yet, so saving fails with ENOENT.
    Files::setWritablePath(home.path("later"));
    UserStore::set("a", "1");
    EXPECT_FALSE(UserStore::flush());
    EXPECT_THAT(log, HasSubstr("can't save the settings"));
    EXPECT_THAT(log, HasSubstr(std::string("settings.xml: ") + std::strerror(ENOENT)));

    Files::createDirectory(home.path("later"));
    // The value stayed pending after the failure, so this flush saves it without another set.
    EXPECT_TRUE(UserStore::flush());
    UserStore::reset();
    EXPECT_EQ(UserStore::get("a"), "1");
}

TEST_F(SecretTest, OnlyThisInstallationOpensAnUntouchedSeal) {
    const auto sealed = Secret::seal("hunter2").value();
    EXPECT_EQ(Secret::unseal(sealed), "hunter2");
    EXPECT_EQ(Secret::unseal(Secret::seal("").value()), "");
    // Sealing the same text twice gives different results, so equal secrets can't be told from
    // their seals.
    EXPECT_NE(Secret::seal("hunter2"), sealed);
    EXPECT_EQ(home.mode("secret.key"), 0600U);

    auto altered = sealed;
    // Choosing between two letters makes sure that the character really changes.
    altered[40] = altered[40] == 'A' ? 'B' : 'A';
    for (const auto& bad : {altered, sealed.substr(0, 8), std::string("hunter2"), std::string()}) {
        EXPECT_EQ(Secret::unseal(bad), std::nullopt) << bad;
    }

    // The key lies in the writable folder, so another folder stands for another installation, with
    // a key that can't open the first seal.
    Files::setWritablePath(pack.path());
    ASSERT_TRUE(Secret::seal("makes another key"));
    EXPECT_EQ(Secret::unseal(sealed), std::nullopt);

    // Without a folder to keep the key in, sealing fails, as nothing could open the result later.
    Files::setWritablePath(home.path("nowhere"));
    EXPECT_EQ(Secret::seal("hunter2"), std::nullopt);
}

}  // namespace
