// How an effect is laid out, and how the tables say that there is no effect or sound.
#pragma once

#include <string_view>

// The offsets are fractions of the window.
struct EffectParam {
    float scale = 0;
    float x = 0;
    float y = 0;
};

// False for "-1", and for the empty text of a missing row.
constexpr bool namesSomething(std::string_view cell) {
    return !cell.empty() && cell != "-1";
}
