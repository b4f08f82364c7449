// Breaks UTF-8 text into lines.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Lines end at line feeds and, to keep them fitting, after spaces, between ideographs, or failing that anywhere.
// An empty text has no lines.
std::vector<std::string> breakIntoLines(std::string_view text, const std::function<bool(std::string_view)>& fits);

}  // namespace engine
