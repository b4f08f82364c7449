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

// The typeface that stands in for the one the game asks the system for, and the serif of the titles, for a title
// that comes from the server and may hold letters that the titles' bitmap font lacks.
Products planSystemFonts(const Sources& sources) {
    const std::filesystem::path sans = sources.typefaces / kSansFile;
    const std::filesystem::path serif = sources.typefaces / kSerifFile;
    const std::string list =
        fmt::format("<fonts><font name=\"Arial-BoldMT\" file=\"{}\"/><font name=\"{}\" file=\"{}\"/></fonts>\n",
                    kSansFile, kSerifName, kSerifFile);
    return {{kSansFile, {sans.string()}, readFile(sans)},
            {kSerifFile, {serif.string()}, readFile(serif)},
            {"fonts.xml", {sans.string()}, list}};
}

}  // namespace

Products planPack(const Sources& sources) {
    Products all;
    const auto add = [&all](Products products) { std::ranges::move(products, std::back_inserter(all)); };
    const std::filesystem::path credits = sources.content / "CREDITS.txt";
    const std::filesystem::path fontLicence = sources.content / "OFL.txt";
    add({{"CREDITS.txt", {credits.string()}, readFile(credits)},
         {"OFL.txt", {fontLicence.string()}, readFile(fontLicence)}});
    add(planSystemFonts(sources));
    const Studio studio(sources.content / "art", sources.motifs, sources.typefaces);
    add(planTables(sources.content / "tables", sources.code, studio));
    add(planArt(sources.content / "art", studio));
    add(planSounds(sources.content / "sounds"));
    add(planLayouts(sources.content / "layouts"));
    return all;
}

}  // namespace pack
