// What pictures are drawn with: the templates, the palette, the motifs and the typefaces. Threads may share one.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/pack/art/Motifs.h"
#include "tools/pack/art/Palette.h"
#include "tools/pack/art/Template.h"
#include "tools/pack/art/Typeface.h"

namespace pack {

inline constexpr const char* kSansFile = "LiberationSans-Bold.ttf";
inline constexpr const char* kSerifFile = "LiberationSerif-Bold.ttf";
// The name under which the game finds the serif.
inline constexpr const char* kSerifName = "LiberationSerif-Bold";

class Studio {
public:
    Studio(const std::filesystem::path& artFolder, const std::filesystem::path& motifFile,
           const std::filesystem::path& typefaceFolder);

    const Template& findTemplate(const std::string& name) const;
    const Palette& palette() const { return mPalette; }
    const Motifs& motifs() const { return mMotifs; }

    // "sans" or "serif".
    const Typeface& typeface(const std::string& name) const;

private:
    std::map<std::string, Template> mTemplates;
    Palette mPalette;
    Motifs mMotifs;
    Typeface mSans;
    Typeface mSerif;
};

}  // namespace pack
