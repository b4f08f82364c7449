/*
 * Turns the command line into one of three jobs: building the pack, building it and then drawing a
 * sheet of its pictures, or listing motifs. The parser fills one Options value, which is then
 * handed read-only to the chosen job. Errors travel up as exceptions to main, which prints them
 * and returns a failure code.
 */
#include <algorithm>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "tools/pack/PackWriter.h"
#include "tools/pack/Plan.h"
#include "tools/pack/art/ContactSheet.h"
#include "tools/pack/art/Studio.h"

namespace {

struct Options {
    pack::Sources sources{LUMO_CONTENT_DIR, LUMO_MOTIFS_FILE, LUMO_TYPEFACE_DIR, LUMO_CODE_DIR};
    std::filesystem::path folder = LUMO_PACK_DIR;
    std::filesystem::path cache = LUMO_PACK_CACHE_DIR;
    // The sheet command demands a value here; for the motifs command an empty path means that no
    // image is drawn.
    std::filesystem::path picture;
    std::vector<std::string> patterns;
    pack::SheetStyle style;
};

// Names are checked between planning and writing. Neither of the first two calls is given the
// output folder, so an exception from them leaves the pack as it was.
void build(const Options& options) {
    const pack::Products products = pack::planPack(options.sources);
    pack::checkNames(products);
    const pack::WriteCounts counts = pack::writePack(products, options.folder, options.cache);
    fmt::print("{} files in the pack: {} written ({} of them baked), {} removed\n", products.size(), counts.written,
               counts.baked, counts.removed);
}

// The art folder follows --content, while the motifs and typefaces keep their built-in paths,
// which no option changes.
pack::Studio openStudio(const pack::Sources& sources) {
    return {sources.content / "art", sources.motifs, sources.typefaces};
}

// The build comes first because the sheet is drawn from the files under phone/, which would
// otherwise be those of an earlier run.
void showPictures(const Options& options) {
    build(options);
    const auto files = pack::findPictures(options.folder / "phone", options.patterns);
    pack::writeFile(options.picture, pack::drawPictureSheet(files, openStudio(options.sources), options.style));
}

void showMotifs(const Options& options) {
    const pack::Studio studio = openStudio(options.sources);
    const std::vector<std::string> names = studio.motifs().search(options.patterns);
    for (const std::string& name : names) fmt::print("{}\n", name);
    if (!options.picture.empty()) pack::writeFile(options.picture, pack::drawMotifSheet(names, studio));
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Builds Lumo's content pack from its text sources.", "lumo-pack");
    app.add_option("--content", options.sources.content, "The folder of sources");
    app.add_option("--out", options.folder, "The folder that receives phone/");
    app.add_option("--cache", options.cache, "Where baked files are kept between builds");

    CLI::App* sheet = app.add_subcommand("sheet", "Builds the pack, then draws a contact sheet of some pictures");
    sheet->add_option("file", options.picture, "The PNG file to write")->required();
    sheet->add_option("patterns", options.patterns, "File names, with * and ?")->required();
    sheet->add_option("--cell", options.style.cell, "Larger pictures are scaled down to this")
        ->check(CLI::Range(16, 1200));
    sheet->add_option("--ground", options.style.ground, "The colour behind the pictures");

    CLI::App* motifs = app.add_subcommand("motifs", "Lists the motifs whose names contain any of the words");
    motifs->add_option("words", options.patterns)->required();
    motifs->add_option("--sheet", options.picture, "Also draws them into this PNG file");

    // On a bad argument or --help this macro returns from main with the parser's exit code, so no
    // job starts.
    CLI11_PARSE(app, argc, argv);
    try {
        if (*sheet) {
            showPictures(options);
        } else if (*motifs) {
            showMotifs(options);
        } else {
            build(options);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
