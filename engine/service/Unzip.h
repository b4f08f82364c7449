// Unpacks a zip package that can't be trusted.
#pragma once

#include <cstdint>
#include <stop_token>
#include <string>

namespace engine {

// Writes the package's files into the directory, replacing those of the same name. It fails, with a log line and
// part of the work done, on a damaged package, on a link or a name that leads out of the directory, when the
// files would take more than `sizeLimit` bytes, and when a stop is requested.
bool unzip(const std::string& package, const std::string& directory, std::uint64_t sizeLimit,
           const std::stop_token& stop = {});

}  // namespace engine
