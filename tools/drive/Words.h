// Splits a line of a script into words, and reads the values in them.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

// A line that can't be understood or carried out.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Word {
    std::string text;
    bool quoted = false;
    // The number after a '#' at the word's end.
    std::optional<std::size_t> ordinal;

    bool is(std::string_view keyword) const { return !quoted && text == keyword; }
    // As a script would write it.
    std::string spelling() const;
};

// A '#' at the start of a word begins a comment. Within quotes, \" \\ \n and \b stand for what they do in C.
std::vector<Word> splitWords(std::string_view line);

std::string quote(std::string_view text);

// Finite numbers only.
std::optional<double> parseNumber(std::string_view text);

}  // namespace drive
