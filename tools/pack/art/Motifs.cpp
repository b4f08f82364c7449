/*
 * Loads the icon bodies once into a map sorted by name, which find and search then only read. A
 * find that fails turns to search for its suggestions.
 */
#include "tools/pack/art/Motifs.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tools/pack/Source.h"

namespace pack {

Motifs::Motifs(const std::filesystem::path& file) {
    const nlohmann::json set = nlohmann::json::parse(readFile(file));
    for (const auto& [name, icon] : set.at("icons").items()) mBodies[name] = icon.at("body");
}

std::string Motifs::find(const std::string& name) const {
    const auto found = mBodies.find(name);
    if (found == mBodies.end()) {
        constexpr std::size_t kMostSuggestions = 12;
        std::vector<std::string> similar = search(split(name, '-'));
        // The minimum keeps resize from padding a short list with empty names.
        similar.resize(std::min(similar.size(), kMostSuggestions));
        throw std::runtime_error(fmt::format("no motif '{}' (similar: {})", name, fmt::join(similar, " ")));
    }
    constexpr std::string_view kOwnFill = " fill=\"currentColor\"";
    std::string body = found->second;
    // A fill on the element itself would override the one inherited from the elements around it.
    // The search resumes where the text was cut out, and other fills, such as none, stay.
    for (std::size_t at = 0; (at = body.find(kOwnFill, at)) != std::string::npos;) body.erase(at, kOwnFill.size());
    return body;
}

std::vector<std::string> Motifs::search(const std::vector<std::string>& words) const {
    std::vector<std::string> names;
    for (const auto& motif : mBodies) {
        const auto isInName = [&](const std::string& word) { return motif.first.find(word) != std::string::npos; };
        if (std::ranges::any_of(words, isInName)) names.push_back(motif.first);
    }
    return names;
}

}  // namespace pack
