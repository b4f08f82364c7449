// One file of the pack, as a step plans it. Planning is cheap; the slow work waits in `bake`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/pack/Source.h"

namespace pack {

// Below phone/, where the game searches.
inline const std::string kTableFolder = "config/";
inline const std::string kSoundFolder = "music/";
inline const std::string kLayoutFolder = "Published-iOS/";
inline const std::string kPictureFolder = "Published-iOS/resources-iphonehd/";

// Another file of the pack, by its bare name, that has to exist.
struct Reference {
    SourceLine where;
    std::string name;
};

struct Product {
    std::string path;
    SourceLine origin;
    // The file's bytes or, with `bake`, everything that they depend on.
    std::string recipe;
    std::function<std::string()> bake = nullptr;
    std::vector<Reference> references = {};
};

using Products = std::vector<Product>;

}  // namespace pack
