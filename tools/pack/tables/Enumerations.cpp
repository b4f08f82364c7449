/*
 * Reads enumerations out of C++ headers by looking at the first words of each line, without a real
 * parser. readHeader tracks which enumeration is open and hands its lines to parseEnumerator;
 * findEnumerator then searches the result by name.
 */
#include "tools/pack/tables/Enumerations.h"

#include <algorithm>
#include <sstream>

namespace pack {
namespace {

Enumerator parseEnumerator(const std::string& line, const SourceLine& where) {
    Enumerator enumerator{where, {}, 0, {}};
    std::istringstream words(line);
    char equals = 0;
    // The words are split at blanks, so "Level = 5," gives 5 and stops at the comma, while
    // "Level=5," would be read as one long name and refused.
    if (!(words >> enumerator.name >> equals >> enumerator.value) || equals != '=') {
        throw SourceError(where, "the tables need each enumerator written as 'Name = number,'");
    }
    if (const std::size_t slashes = line.find("//"); slashes != std::string::npos) {
        enumerator.comment = line.substr(slashes + 2);
    }
    return enumerator;
}

void readHeader(const std::filesystem::path& header, Enumerations& enumerations) {
    Enumeration* open = nullptr;
    SourceLine where{header.string(), 0};
    for (const std::string& line : split(readFile(header), '\n')) {
        ++where.line;
        std::string first, second, third;
        std::istringstream(line) >> first >> second >> third;
        if (first == "enum") {
            // The pointer stays valid as more enumerations are added, because a std::map does not
            // move its entries.
            open = &enumerations[third];
        } else if (first == "};") {
            open = nullptr;
        } else if (open && !first.empty() && !first.starts_with("//")) {
            open->push_back(parseEnumerator(line, where));
        }
    }
}

}  // namespace

Enumerations readEnumerations(const std::vector<std::filesystem::path>& headers) {
    Enumerations enumerations;
    for (const std::filesystem::path& header : headers) readHeader(header, enumerations);
    return enumerations;
}

// The result points into the enumeration, so it lasts no longer than that does. Null means that
// the name is unknown.
const Enumerator* findEnumerator(const Enumeration& enumeration, std::string_view name) {
    const auto found = std::ranges::find(enumeration, name, &Enumerator::name);
    return found == enumeration.end() ? nullptr : &*found;
}

}  // namespace pack
