// Reading UTF-8 that may be broken.
#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kSubstitute = '?';

// Removes the first character from a text that is not empty. A byte that starts no valid character reads as the
// substitute.
char32_t take(std::string_view& text);
// The text with the substitute in place of each such byte.
std::string repaired(std::string_view text);
std::size_t length(std::string_view text);

}  // namespace engine::utf8
