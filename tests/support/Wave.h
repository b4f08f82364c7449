// A sound file small enough to write out in a test.
#pragma once

#include <string>

// 4,096 samples of silence: mono, 8 bits, 8,000 a second.
inline std::string silentWave() {
    using namespace std::string_literals;
    return "RIFF\x24\x10\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\0\x10\0\0"s +
           std::string(4'096, '\x80');
}
