/*
 * Both readers walk a bounded view and never look past its end, so a cell in the middle of a
 * larger buffer can be read in place.
 */
#include "core/table/NumberText.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>

int leadingInteger(std::string_view text) {
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end && (*at == ' ' || (*at >= '\t' && *at <= '\r'))) ++at;

    const bool negative = at != end && *at == '-';
    if (at != end && (*at == '-' || *at == '+')) ++at;

    // Unsigned arithmetic wraps where int would overflow: "4294967295" fills all 32 bits and comes
    // back as -1.
    std::uint32_t value = 0;
    for (; at != end && *at >= '0' && *at <= '9'; ++at) value = value * 10 + static_cast<std::uint32_t>(*at - '0');
    return static_cast<int>(negative ? 0 - value : value);
}

float leadingReal(std::string_view text) {
    // Nearly every text is a plain number, which needs neither the copy nor the slower parser.
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Leading blanks, a plus sign or trailing text, as in "+1.5", end up here; strtod needs the
    // terminated copy.
    if (error != std::errc() || stop != end) value = std::strtod(std::string(text).c_str(), nullptr);
    return static_cast<float>(value);
}
