// Bytes written out by hand, for the tests of the protocol.
#pragma once

#include <sstream>
#include <string>

#include "server/Common/Wire.h"

// Groups of hex digits with spaces between them; "ff*8" repeats a group, and 'abc stands for the letters.
inline Bytes hex(const std::string& text) {
    Bytes bytes;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word.front() == '\'') {
            bytes.insert(bytes.end(), word.begin() + 1, word.end());
            continue;
        }
        const std::size_t star = word.find('*');
        const std::string digits = word.substr(0, star);
        for (int times = star == std::string::npos ? 1 : std::stoi(word.substr(star + 1)); times > 0; --times) {
            for (std::size_t at = 0; at < digits.size(); at += 2) {
                bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(at, 2), nullptr, 16)));
            }
        }
    }
    return bytes;
}

// The body behind a header, put together without the code under test.
inline Bytes frameOf(unsigned id, const Bytes& body) {
    Bytes frame{static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8), 0};
    for (int shift = 0; shift < 32; shift += 8) frame.push_back(static_cast<std::uint8_t>(body.size() >> shift));
    for (std::uint8_t byte : body) frame.push_back(byte);
    return frame;
}

inline Bytes frameOf(unsigned id, const std::string& body = "") {
    return frameOf(id, hex(body));
}

inline Bytes operator+(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}
