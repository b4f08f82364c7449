// How an effect is laid out, and how the tables say that there is no effect or sound.
#pragma once

#include <string_view>

#include "core/table/Row.h"

// The offsets are fractions of the window.
struct EffectParam {
    float scale = 0;
    float x = 0;
    float y = 0;

    // The tables keep the three side by side.
    static EffectParam read(Row row, TableIndex first) {
        return {row.real(first), row.real(columnAt(first, 1)), row.real(columnAt(first, 2))};
    }
};

// False for "-1", and for the empty text of a missing row.
constexpr bool namesSomething(std::string_view cell) {
    return !cell.empty() && cell != kNoValue;
}
