/*
 * Reads a line from the front: the take functions cut what they return off the caller's view, and
 * splitWords repeats this until the line or its commented part is reached. Writing goes through
 * the same escape tables, so quoted text reads back unchanged.
 */
#include "tools/drive/Words.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace drive {
namespace {

constexpr std::string_view kBlanks = " \t\r";
// Pairs with the next string by index: the letter n and the line feed are both at 2. Change both
// together.
constexpr std::string_view kEscapeLetters = "\"\\nb";
constexpr std::string_view kEscapedCharacters = "\"\\\n\b";

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the text: "12x" stops after 12 and is refused, as is an empty text.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// An end of npos takes all that is left.
std::string_view takeUntil(std::string_view& rest, std::size_t end) {
    const auto taken = rest.substr(0, end);
    rest.remove_prefix(taken.size());
    return taken;
}

// Expects the opening quote at index 0. An unknown escape such as \t keeps its backslash.
std::string takeQuoted(std::string_view& rest) {
    std::string text;
    for (std::size_t at = 1; at < rest.size(); ++at) {
        if (rest[at] == '"') {
            rest.remove_prefix(at + 1);
            return text;
        }
        const auto escape = rest[at] == '\\' && at + 1 < rest.size() ? kEscapeLetters.find(rest[at + 1]) : rest.npos;
        text += escape == rest.npos ? rest[at] : kEscapedCharacters[escape];
        if (escape != rest.npos) ++at;
    }
    throw ScriptError("a quote is not closed");
}

Word takeWord(std::string_view& rest) {
    Word word;
    word.quoted = rest.starts_with('"');
    // A bare word stops at '#', so Play#2 becomes the text Play and the suffix #2.
    word.text = word.quoted ? takeQuoted(rest) : std::string(takeUntil(rest, rest.find_first_of(" \t\r#")));

    const auto suffix = takeUntil(rest, rest.find_first_of(kBlanks));
    if (suffix.empty()) return word;
    if (suffix.starts_with('#')) word.ordinal = parseWhole<std::size_t>(suffix.substr(1));
    // Also catches a suffix without '#', as in "Play"x, since its ordinal is still unset.
    if (word.ordinal.value_or(0) == 0) throw ScriptError("only #1, #2 and so on may be joined to a word");
    return word;
}

}  // namespace

std::string Word::spelling() const {
    return (quoted ? quote(text) : text) + (ordinal ? '#' + std::to_string(*ordinal) : "");
}

std::vector<Word> splitWords(std::string_view line) {
    std::vector<Word> words;
    while (true) {
        takeUntil(line, line.find_first_not_of(kBlanks));
        if (line.empty() || line.starts_with('#')) return words;
        words.push_back(takeWord(line));
    }
}

std::string quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const auto escape = kEscapedCharacters.find(c);
        if (escape != std::string_view::npos) quoted += '\\';
        quoted += escape == std::string_view::npos ? c : kEscapeLetters[escape];
    }
    return quoted + '"';
}

std::optional<double> parseNumber(std::string_view text) {
    const auto number = parseWhole<double>(text);
    // from_chars accepts "inf" and "nan", so they are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace drive
