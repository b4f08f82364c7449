#include <filesystem>

#include <gtest/gtest.h>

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

    pack.write("phone/config/T.tab", "another server's rows");
    pack.write("phone/a.png", "pictur3");
    std::filesystem::remove(pack.path("phone/b/c.ccbi"));
    EXPECT_EQ(PackManifest::findFault(phone, "config"), "phone/a.png is damaged");
    pack.write("phone/a.png", "picture");
    EXPECT_EQ(PackManifest::findFault(phone, "config"), "phone/b/c.ccbi is missing");

    std::filesystem::remove(pack.path("phone/manifest.txt"));
    EXPECT_EQ(PackManifest::findFault(phone, "config"), "phone/manifest.txt is missing");
}

}  // namespace
