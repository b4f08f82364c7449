// The enumerations in the game's headers, through which the tables' sources name columns, keys and texts. Reading
// them from the code keeps the two from drifting apart.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/pack/Source.h"

namespace pack {

struct Enumerator {
    SourceLine where;
    std::string name;
    int value;
    std::string comment;
};

using Enumeration = std::vector<Enumerator>;
using Enumerations = std::map<std::string, Enumeration, std::less<>>;

// Understands "enum class Name" followed by one "Enumerator = number," a line.
Enumerations readEnumerations(const std::vector<std::filesystem::path>& headers);

const Enumerator* findEnumerator(const Enumeration& enumeration, std::string_view name);

}  // namespace pack
