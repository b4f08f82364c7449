/*
 * Reads and writes whole files and cuts their text into lines, words and numbers. The statement
 * reader loads a file, splits it at line ends and cuts each line with content into words, keeping
 * the line number beside them. Mistakes in the text become errors that start with file and line,
 * while a file that cannot be read or written raises a plain runtime error.
 */
#include "tools/pack/Source.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <unistd.h>

namespace pack {
namespace {

// A quote switches a mode and does not end the word, so a"b c"d is the single word `ab cd`, and a
// pair of quotes with nothing inside gives an empty word.
std::vector<std::string> splitWords(std::string_view line, const SourceLine& where) {
    std::vector<std::string> words;
    bool inWord = false;
    bool quoted = false;
    for (const char c : line) {
        if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            inWord = false;
            continue;
        }
        if (!inWord) words.emplace_back();
        inWord = true;
        if (c == '"') {
            quoted = !quoted;
        } else {
            words.back() += c;
        }
    }
    if (quoted) throw SourceError(where, "a quote is not closed");
    return words;
}

}  // namespace

std::string SourceLine::toString() const {
    return fmt::format("{}:{}", file, line);
}

SourceError::SourceError(const SourceLine& where, const std::string& message)
    : std::runtime_error(fmt::format("{}: {}", where.toString(), message)) {}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    // Made absolute because a bare file name has no parent folder of its own.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // The thread's id keeps the drafts of parallel writers apart. A draft beside its target lets
    // the rename replace the file in one step.
    const std::string draft = fmt::format("{}.{}.part", file.string(), gettid());
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes the buffer, so that the test below also catches a late write error.
    out.close();
    if (!out) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    std::filesystem::rename(draft, file);
}

std::vector<std::filesystem::path> findFiles(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(extension)) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::vector<Statement> readStatements(const std::filesystem::path& file) {
    std::vector<Statement> statements;
    SourceLine where{file.string(), 0};
    for (const std::string& line : split(readFile(file), '\n')) {
        ++where.line;
        const std::size_t start = line.find_first_not_of(" \t\r");
        // The line has a character that is not blank, so every statement has at least a first
        // word.
        if (start != std::string::npos && line[start] != '#') statements.push_back({where, splitWords(line, where)});
    }
    return statements;
}

int lineAt(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number has to fill the whole text: 12px is refused, as are inf and nan.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // With `<=`, a separator at the end gives a last empty piece, and empty text gives one empty
    // piece.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace pack
