/*
 * Holds a number, a text or both, but never neither, so each accessor can fall back on the other
 * member.
 */
#include "tools/pack/art/Value.h"

#include <cmath>

#include <fmt/core.h>

#include "tools/pack/Source.h"

namespace pack {

// mNumber is declared first and so is set first, while the text has not been moved away yet.
Value::Value(std::string text) : mNumber(parseNumber(text)), mText(std::move(text)) {}

double Value::number() const {
    if (!mNumber) throw std::runtime_error(fmt::format("'{}' is not a number", *mText));
    return *mNumber;
}

std::string Value::text() const {
    if (mText) return *mText;
    if (!std::isfinite(*mNumber)) throw std::runtime_error("the result is not a finite number");
    constexpr double kSteps = 10'000;
    // Rounds to four decimals, 1/3 to 0.3333; adding 0.0 turns -0 into 0.
    return fmt::format("{}", std::round(*mNumber * kSteps) / kSteps + 0.0);
}

}  // namespace pack
