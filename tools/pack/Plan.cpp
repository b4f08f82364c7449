#include "tools/pack/Plan.h"

#include <algorithm>
#include <iterator>

#include <fmt/core.h>

#include "tools/pack/Layouts.h"
#include "tools/pack/art/Art.h"
#include "tools/pack/art/Studio.h"
#include "tools/pack/sound/Sounds.h"
#include "tools/pack/tables/Tables.h"

namespace pack {
namespace {

// The typeface that stands in for the one the game asks the system for.
Products planSystemFont(const Sources& sources) {
    const std::filesystem::path file = sources.typefaces / kSansFile;
    const std::string list = fmt::format("<fonts><font name=\"Arial-BoldMT\" file=\"{}\"/></fonts>\n", kSansFile);
    return {{kSansFile, {file.string()}, readFile(file)}, {"fonts.xml", {file.string()}, list}};
}

}  // namespace

Products planPack(const Sources& sources) {
    Products all;
    const auto add = [&all](Products products) { std::ranges::move(products, std::back_inserter(all)); };
    const std::filesystem::path credits = sources.content / "CREDITS.txt";
    add({{"CREDITS.txt", {credits.string()}, readFile(credits)}});
    add(planSystemFont(sources));
    const Studio studio(sources.content / "art", sources.motifs, sources.typefaces);
    add(planTables(sources.content / "tables", sources.code, studio));
    add(planArt(sources.content / "art", studio));
    add(planSounds(sources.content / "sounds"));
    add(planLayouts(sources.content / "layouts"));
    return all;
}

}  // namespace pack
