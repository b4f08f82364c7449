// Reading the pack's text sources, and the error that names the file and line of a mistake in one.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

struct SourceLine {
    std::string file;
    int line = 1;

    std::string toString() const;
};

class SourceError : public std::runtime_error {
public:
    SourceError(const SourceLine& where, const std::string& message);
};

// A line split at blanks. Double quotes keep blanks in a word and are dropped.
struct Statement {
    SourceLine where;
    std::vector<std::string> words;
};

std::string readFile(const std::filesystem::path& file);

// Makes the folder, and lets no reader see half a file.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

// The files in and below a folder, sorted.
std::vector<std::filesystem::path> findFiles(const std::filesystem::path& folder, std::string_view extension);

// Leaves out blank lines and lines that start with '#'.
std::vector<Statement> readStatements(const std::filesystem::path& file);

int lineAt(std::string_view text, std::size_t offset);
std::optional<double> parseNumber(std::string_view text);
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace pack
