/*
 * Parses a length by recursive descent: a sum is made of signed terms, and a term is a number, a
 * unit or both, with an optional divisor. Each step removes what it has read from the front of the
 * remaining text, so the order of the calls is the grammar.
 */
#include "engine/layout/Length.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

class LengthParser {
public:
    LengthParser(std::string_view text, float parentLength, Size window)
        : mRest(text), mParentLength(parentLength), mWindow(window) {}

    std::optional<float> sum() {
        float total = 0;
        // The first turn runs even for empty text, which then fails for want of a term. Later
        // terms need a sign, so "1 2" is refused.
        for (bool first = true; first || !atEnd(); first = false) {
            const bool negative = take('-');
            if (!negative && !take('+') && !first) return {};
            const std::optional<float> value = term();
            if (!value) return {};
            total += negative ? -*value : *value;
        }
        // from_chars also accepts "inf" and "nan", and large terms can overflow; neither gets out.
        return std::isfinite(total) ? std::optional(total) : std::nullopt;
    }

private:
    std::optional<float> term() {
        const std::optional<float> count = number();
        const std::optional<float> size = unit();
        if (!count && !size) return {};
        // A missing part counts as 1. With a window 960 wide, "W/640" is 1 * 960 / 640, or 1.5.
        const float value = count.value_or(1) * size.value_or(1);
        if (!take('/')) return value;
        // A missing divisor becomes 0 and is refused like a written one.
        const float divisor = number().value_or(0);
        return divisor != 0 ? std::optional(value / divisor) : std::nullopt;
    }

    std::optional<float> number() {
        if (atEnd()) return {};
        float value = 0;
        const auto [end, error] = std::from_chars(mRest.data(), mRest.data() + mRest.size(), value);
        if (error != std::errc{}) return {};
        mRest.remove_prefix(static_cast<std::size_t>(end - mRest.data()));
        return value;
    }

    std::optional<float> unit() {
        if (take('%')) return mParentLength / 100;
        if (take('W')) return mWindow.width;
        if (take('H')) return mWindow.height;
        return {};
    }

    bool take(char symbol) {
        if (atEnd() || mRest.front() != symbol) return false;
        mRest.remove_prefix(1);
        return true;
    }

    // Skips spaces as well, so callers use it before they look at the next symbol.
    bool atEnd() {
        while (mRest.starts_with(' ')) mRest.remove_prefix(1);
        return mRest.empty();
    }

    std::string_view mRest;
    float mParentLength;
    Size mWindow;
};

}  // namespace

std::optional<float> parseLength(std::string_view text, float parentLength, Size window) {
    return LengthParser(text, parentLength, window).sum();
}

}  // namespace engine
