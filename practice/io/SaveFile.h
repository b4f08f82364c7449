// Saved state as JSON files. A file is replaced in one step, so a killed process leaves the old one or the new one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace practice {

class Archive;
using Fields = std::function<void(Archive&)>;

// Throws std::runtime_error when the file can't be written.
void save(const std::string& path, const Fields& fields);
// False when there is no such file, or when it is damaged: then it is set aside and reported. `fields` may throw to
// declare it damaged.
bool load(const std::string& path, const Fields& fields);

void replaceFile(const std::string& path, std::string_view bytes);
std::optional<std::string> readFile(const std::string& path);

}  // namespace practice
