// Unpacks a zip package that can't be trusted.
#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

namespace engine {

// Whether a file of the package, by its name in it and its bytes, is one that can be used.
using FileCheck = std::function<bool(std::string_view name, std::string_view bytes)>;

// Writes the package's files into the directory, replacing those of the same name. It fails, with a log line and
// part of the work done, on a damaged package, on a link or a name that leads out of the directory, when the
// files would take more than `sizeLimit` bytes, when a file fails the check, and when a stop is requested.
bool unzip(const std::string& package, const std::string& directory, std::uint64_t sizeLimit,
           const std::stop_token& stop = {}, const FileCheck& check = {});

}  // namespace engine
