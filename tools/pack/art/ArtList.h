// Reads the .art lists, in which a line names a file, its template, its size and the template's arguments.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/pack/Source.h"
#include "tools/pack/art/Value.h"

namespace pack {

struct ArtLayer {
    SourceLine where;
    std::string templateName;
    std::string size;  // Empty when the line gives none.
    Variables arguments;
};

// A picture, a sheet or a bitmap font: the layer of its own line, then those of the '+' lines below it.
struct ArtEntry {
    std::string name;
    std::vector<ArtLayer> layers;
};

// Reads every list in the folder. A preset that one list defines serves them all.
std::vector<ArtEntry> readArtLists(const std::filesystem::path& folder);

}  // namespace pack
