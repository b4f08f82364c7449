// Saved state as JSON files. A file is replaced in one step, so a killed process leaves the old one or the new one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace practice {

class Archive;
using Fields = std::function<void(Archive&)>;

// Throws std::runtime_error when the file can't be written. The file that it replaces is kept beside it, as the
// previous save.
void save(const std::string& path, const Fields& fields);

// A full bag, a full hero list and a full mailbox take well under a megabyte. A larger file is damage, and is set
// aside unread.
inline constexpr std::uintmax_t kLargestSave = 16 << 20;

struct Loading {
    enum class Outcome { Loaded, Missing, Damaged };
    Outcome outcome;
    std::string setAside;  // where a damaged file went
};

// Reads the file or, when it is missing or damaged, the previous save. A damaged file is set aside and reported.
// `fields` may throw to declare a file damaged; a second reading goes into the state that the first one left, so
// `fields` starts it afresh.
Loading load(const std::string& path, const Fields& fields);
std::string previousOf(const std::string& path);
// The latest copy of the file, or else of its previous save, that was set aside, if any.
std::optional<std::string> lastSetAside(const std::string& path);

// Throws std::runtime_error, which names the cause, when the file can't be written. A symbolic link in the file's
// place stays, and the file that it leads to is replaced.
void replaceFile(const std::string& path, std::string_view bytes);
// At most `most` bytes from the start of the file; nothing for what is not a plain file, or for a file of more than a
// gigabyte read whole.
std::optional<std::string> readFile(const std::string& path, std::size_t most = std::string::npos);

}  // namespace practice
