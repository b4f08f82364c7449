// Reads the number that a text begins with, as the C library does but with no need for a terminator.
#pragma once

#include <string_view>

// 0 without leading digits. A number beyond 32 bits wraps, so that the upper half of the unsigned range survives.
int leadingInteger(std::string_view text);

float leadingReal(std::string_view text);
