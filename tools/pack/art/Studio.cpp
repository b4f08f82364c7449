/*
 * Loads everything on construction and afterwards only looks things up through const methods.
 * Templates find each other by name while drawing, not while loading, so the order of the files
 * does not matter, and a wrong name in a use shows only when it is drawn.
 */
#include "tools/pack/art/Studio.h"

#include <fmt/core.h>

namespace pack {

Studio::Studio(const std::filesystem::path& artFolder, const std::filesystem::path& motifFile,
               const std::filesystem::path& typefaceFolder)
    : mPalette(artFolder / "palette.txt"),
      mMotifs(motifFile),
      mSans(typefaceFolder / kSansFile),
      mSerif(typefaceFolder / kSerifFile) {
    for (const auto& file : findFiles(artFolder / "templates", ".svg")) {
        // The key is the file name without folder and extension. A file whose key is taken is not
        // even compiled.
        if (!mTemplates.try_emplace(file.stem(), file).second) {
            throw SourceError({file.string()}, "another template has this name");
        }
    }
}

const Template& Studio::findTemplate(const std::string& name) const {
    const auto found = mTemplates.find(name);
    if (found == mTemplates.end()) throw std::runtime_error(fmt::format("no template '{}'", name));
    return found->second;
}

const Typeface& Studio::typeface(const std::string& name) const {
    if (name == "sans") return mSans;
    if (name == "serif") return mSerif;
    throw std::runtime_error(fmt::format("no typeface '{}', only sans and serif", name));
}

}  // namespace pack
