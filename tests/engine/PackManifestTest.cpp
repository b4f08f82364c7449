/*
 * Builds a small pack in a temporary folder and checks which fault PackManifest::findFault names
 * first, or that it names none. digest and text make manifest.txt from the files' bytes and paths,
 * and findFault compares the folder with it, leaving out what lies under the table folder it is
 * given. The fixture starts from a sound pack; its tests then change the manifest or the folder
 * and ask again.
 */
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/base/PackManifest.h"
#include "tests/support/TempDir.h"

namespace {

using engine::PackManifest;

TEST(PackManifest, NamesTheFirstFileThatIsMissingOrDamagedButLeavesTheTablesToTheirReader) {
    const TempDir pack;
    const std::map<std::string, std::string> files{
        {"a.png", "picture"}, {"b/c.ccbi", "layout"}, {"config/T.tab", "rows"}};
    std::map<std::string, std::string> digests;
    for (const auto& [path, bytes] : files) {
        pack.write("phone/" + path, bytes);
        digests[path] = PackManifest::digest(bytes);
    }
    const std::string phone = pack.path("phone");
    pack.write("phone/manifest.txt", PackManifest::text(digests));
    EXPECT_EQ(PackManifest::findFault(phone, "config"), std::nullopt);

    // Changed bytes under config are no fault here, although T.tab is listed with its digest.
    pack.write("phone/config/T.tab", "another server's rows");
    // As long as the right text, so only the digest gives it away. c.ccbi is gone too, but a.png
    // sorts first and is named alone.
    pack.write("phone/a.png", "pictur3");
    std::filesystem::remove(pack.path("phone/b/c.ccbi"));
    EXPECT_EQ(PackManifest::findFault(phone, "config"), "phone/a.png is damaged");
    pack.write("phone/a.png", "picture");
    EXPECT_EQ(PackManifest::findFault(phone, "config"), "phone/b/c.ccbi is missing");
    // A pipe in a file's place would hold the start until something wrote to it.
    std::filesystem::remove(pack.path("phone/a.png"));
    ASSERT_EQ(::mkfifo(pack.path("phone/a.png").c_str(), 0600), 0);
    EXPECT_EQ(PackManifest::findFault(phone, "config"), "phone/a.png is damaged");
    // So would reading a file that claims a terabyte, as a sparse file may.
    std::filesystem::remove(pack.path("phone/a.png"));
    std::filesystem::resize_file(pack.write("phone/a.png", "picture"), std::uintmax_t{1} << 40);
    EXPECT_EQ(PackManifest::findFault(phone, "config"), "phone/a.png is damaged");

    std::filesystem::remove(pack.path("phone/manifest.txt"));
    EXPECT_EQ(PackManifest::findFault(phone, "config"), "phone/manifest.txt is missing");
}

// A pack of three files, one of them a table, with its manifest.
class DamagedManifest : public testing::Test {
protected:
    DamagedManifest() {
        for (const auto& [path, bytes] : std::map<std::string, std::string>{
                 {"a.png", "picture"}, {"b/c.ccbi", "layout"}, {"config/T.tab", "rows"}}) {
            pack.write("phone/" + path, bytes);
            digests[path] = PackManifest::digest(bytes);
        }
        whole = PackManifest::text(digests);
    }

    std::optional<std::string> faultWith(const std::string& manifest) const {
        pack.write("phone/manifest.txt", manifest);
        return PackManifest::findFault(phone, "config");
    }

    const TempDir pack;
    // Made from pack, so it has to be declared after it: members are initialised in the order of
    // declaration.
    const std::string phone = pack.path("phone");
    std::map<std::string, std::string> digests;
    std::string whole;
};

TEST_F(DamagedManifest, AManifestThatThePackToolDidNotWriteWholeIsDamage) {
    const std::string digest = digests.at("a.png");
    // In turn: nothing, a blank line, a lost last line break, one too many, bytes that are no
    // text, a digest without a path, a digest one character short, and paths that are absolute,
    // climb out, have an empty part, or hold a control character or a byte that is not UTF-8.
    const std::vector<std::string> manifests{
        "",
        "\n",
        whole.substr(0, whole.size() - 1),
        whole + "\n",
        "\x8f\xff\x01 \xfe\x02\n",
        digest + "\n",
        digest.substr(1) + " a.png\n",
        digest + " /etc/passwd\n",
        digest + " ../a.png\n",
        digest + " b//c.ccbi\n",
        digest + " a\x01.png\n",
        digest + " \xe9.png\n",
    };
    for (const std::string& manifest : manifests) {
        // Some of these texts also leave out b/c.ccbi, yet the manifest itself is named, so its
        // form is judged before files are compared.
        EXPECT_EQ(faultWith(manifest), "phone/manifest.txt is damaged") << testing::PrintToString(manifest);
    }
    std::filesystem::remove(pack.path("phone/manifest.txt"));
    std::filesystem::create_directory(pack.path("phone/manifest.txt"));
    EXPECT_EQ(PackManifest::findFault(phone, "config"), "phone/manifest.txt is damaged");
    // One that claims a terabyte, as a sparse file may, is not read.
    std::filesystem::remove(pack.path("phone/manifest.txt"));
    std::filesystem::resize_file(pack.write("phone/manifest.txt", whole), std::uintmax_t{1} << 40);
    EXPECT_EQ(PackManifest::findFault(phone, "config"), "phone/manifest.txt is damaged");
}

TEST_F(DamagedManifest, AFileThatTheManifestDoesNotListIsDamageOutsideTheTables) {
    EXPECT_EQ(faultWith(whole), std::nullopt);
    // Cut at the end of its first line.
    EXPECT_EQ(faultWith(whole.substr(0, whole.find('\n') + 1)), "phone/b/c.ccbi is not listed in phone/manifest.txt");
    pack.write("phone/config/New.tab", "rows");
    pack.write("phone/d/e.png", "picture");
    EXPECT_EQ(faultWith(whole), "phone/d/e.png is not listed in phone/manifest.txt");
    std::filesystem::remove(pack.path("phone/d/e.png"));
    // Leads to a listed file, but the link's own path is not listed.
    std::filesystem::create_symlink("a.png", pack.path("phone/f.png"));
    EXPECT_EQ(faultWith(whole), "phone/f.png is not listed in phone/manifest.txt");
    std::filesystem::remove(pack.path("phone/f.png"));

    // A folder that a link leads to holds pack files too, and links that lead round in a circle are each seen once.
    const TempDir elsewhere;
    std::filesystem::rename(pack.path("phone/b"), elsewhere.path("b"));
    std::filesystem::create_directory_symlink(elsewhere.path("b"), pack.path("phone/b"));
    // A relative link is followed from the folder that holds it, so up leads to elsewhere and
    // again back to b. c.ccbi can thus be reached by ever longer paths, and none of those may be
    // reported as unlisted.
    std::filesystem::create_directory_symlink("..", elsewhere.path("b/up"));
    std::filesystem::create_directory_symlink("../b", elsewhere.path("b/again"));
    EXPECT_EQ(faultWith(whole), std::nullopt);
    EXPECT_EQ(faultWith(whole.substr(0, whole.find('\n') + 1)), "phone/b/c.ccbi is not listed in phone/manifest.txt");
}

}  // namespace
