// The typefaces that the built layouts ask for by name. A name that fonts.xml lacks is drawn in its first font without
// a word of warning, so a misspelt one would only show as the wrong lettering.
#include <filesystem>
#include <map>
#include <regex>

#include <gmock/gmock.h>

#include "tools/pack/Product.h"
#include "tools/pack/Source.h"

namespace pack {
namespace {

const std::filesystem::path kPack = std::filesystem::path(LUMO_PACK_DIR) / "phone";

std::map<std::string, std::string> fontFiles() {
    static const std::regex font(R"re(<font name="([^"]+)" file="([^"]+)"/>)re");
    const std::string list = readFile(kPack / "fonts.xml");
    std::map<std::string, std::string> files;
    for (std::sregex_iterator each(list.begin(), list.end(), font), end; each != end; ++each) {
        files.emplace((*each)[1], (*each)[2]);
    }
    return files;
}

TEST(FontsTest, EveryTypefaceThatALayoutNamesIsListedAndShipped) {
    static const std::regex namedFont(R"re(<label\b[^>]*\bfont="([^"]+)")re");
    const std::map<std::string, std::string> files = fontFiles();
    for (const auto& [name, file] : files) EXPECT_TRUE(std::filesystem::is_regular_file(kPack / file)) << name;
    int named = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kPack / kLayoutFolder)) {
        const std::string layout = readFile(entry.path());
        for (std::sregex_iterator each(layout.begin(), layout.end(), namedFont), end; each != end; ++each, ++named) {
            EXPECT_TRUE(files.contains((*each)[1])) << entry.path().filename() << " names " << (*each)[1];
        }
    }
    EXPECT_GT(named, 0);
}

}  // namespace
}  // namespace pack
