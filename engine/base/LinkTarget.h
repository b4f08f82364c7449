// Following symbolic links to the file that a write lands in.
#pragma once

#include <optional>
#include <string>

namespace engine {

// Where a write to `path` lands: the file that its links lead to, which need not exist yet. Nothing for a loop of
// links.
std::optional<std::string> linkTarget(const std::string& path);

}  // namespace engine
