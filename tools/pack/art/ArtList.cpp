/*
 * Turns the .art lists of a folder into entries with their layers. All statements are gathered
 * first, then the presets are collected, and only then are the other lines parsed, so a preset may
 * be defined below its use or in another list. A line that starts with + adds a layer to the entry
 * above it.
 */
#include "tools/pack/art/ArtList.h"

#include <cctype>
#include <span>

#include <fmt/core.h>

namespace pack {
namespace {

using Presets = std::map<std::string, const Statement*>;

constexpr int kDeepestPreset = 8;

bool definesPreset(const Statement& line) {
    return line.words.front().starts_with('@');
}

// Later words win and a preset is expanded where it stands, so an argument after it overrides the
// preset's. The depth limit stops presets that lead back to themselves; eight nested ones still
// pass.
Variables parseArguments(const Statement& line, std::size_t first, const Presets& presets, int depth = 0) {
    if (depth > kDeepestPreset) throw SourceError(line.where, "this preset contains itself");
    Variables arguments;
    for (const std::string& word : std::span(line.words).subspan(first)) {
        if (const auto preset = presets.find(word); preset != presets.end()) {
            for (const auto& [name, value] : parseArguments(*preset->second, 1, presets, depth + 1)) {
                arguments[name] = value;
            }
        } else if (const std::size_t equals = word.find('='); equals != std::string::npos) {
            arguments[word.substr(0, equals)] = word.substr(equals + 1);
        } else {
            throw SourceError(line.where, fmt::format("'{}' is neither name=value nor a known @preset", word));
        }
    }
    return arguments;
}

ArtLayer parseLayer(const Statement& line, const Presets& presets) {
    const std::vector<std::string>& words = line.words;
    if (words.size() < 2) throw SourceError(line.where, "expected a file name and a template");
    // A third word that starts with a digit is the size; otherwise the arguments start there.
    const bool hasSize = words.size() > 2 && std::isdigit(static_cast<unsigned char>(words[2][0]));
    return {line.where, words[1], hasSize ? words[2] : "", parseArguments(line, hasSize ? 3 : 2, presets)};
}

Presets collectPresets(const std::vector<Statement>& lines) {
    Presets presets;
    for (const Statement& line : lines) {
        if (definesPreset(line) && !presets.emplace(line.words.front(), &line).second) {
            throw SourceError(line.where, fmt::format("{} is already defined", line.words.front()));
        }
    }
    return presets;
}

}  // namespace

std::vector<ArtEntry> readArtLists(const std::filesystem::path& folder) {
    std::vector<Statement> lines;
    for (const auto& file : findFiles(folder, ".art")) {
        for (Statement& line : readStatements(file)) lines.push_back(std::move(line));
    }
    // The presets point into `lines`, which must not change from here on.
    const Presets presets = collectPresets(lines);

    std::vector<ArtEntry> entries;
    for (const Statement& line : lines) {
        if (definesPreset(line)) continue;
        if (line.words.front() != "+") {
            // The entry gets its first layer below, before anything reads it.
            entries.push_back({line.words.front(), {}});
        } else if (entries.empty() || entries.back().layers.front().where.file != line.where.file) {
            // The lists are joined, so a + at the top of one would otherwise land on the last
            // picture of the list before.
            throw SourceError(line.where, "there is no picture above to add this to");
        }
        entries.back().layers.push_back(parseLayer(line, presets));
    }
    return entries;
}

}  // namespace pack
