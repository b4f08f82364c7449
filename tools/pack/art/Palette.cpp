/*
 * Reads named colours into a map and mixes them as three channels from 0 to 255. Channels stay
 * fractional while mixing and are rounded only when written as hex.
 */
#include "tools/pack/art/Palette.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "tools/pack/Source.h"

namespace pack {
namespace {

std::optional<Color> parseHex(const std::string& text) {
    // The form is checked first because stoi by itself would accept signs and spaces. #ff8000 then
    // gives 255, 128 and 0.
    const bool wellFormed =
        text.size() == 7 && text[0] == '#' && text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!wellFormed) return std::nullopt;
    Color color;
    for (std::size_t i = 0; i < color.channels.size(); ++i)
        color.channels[i] = std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16);
    return color;
}

}  // namespace

Color Color::mixed(const Color& other, double share) const {
    Color result;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        // Halfway from #000000 to #ffffff a channel is 127.5, which hex rounds to 128 and writes
        // as 80.
        result.channels[i] = std::lerp(channels[i], other.channels[i], std::clamp(share, 0.0, 1.0));
    }
    return result;
}

std::string Color::hex() const {
    std::string text = "#";
    for (const double channel : channels) text += fmt::format("{:02x}", std::lround(channel));
    return text;
}

Palette::Palette(const std::filesystem::path& file) {
    for (const Statement& line : readStatements(file)) {
        const std::optional<Color> color = parseHex(line.words.back());
        if (line.words.size() != 2 || !color) throw SourceError(line.where, "expected a name and #rrggbb");
        // A name that is given twice keeps its last colour.
        mColors[line.words.front()] = *color;
    }
}

Color Palette::find(const std::string& name) const {
    // Names come first, so an entry of the palette wins over reading the same text as hex.
    if (const auto found = mColors.find(name); found != mColors.end()) return found->second;
    if (const std::optional<Color> color = parseHex(name)) return *color;
    throw std::runtime_error(fmt::format("'{}' is neither in the palette nor #rrggbb", name));
}

}  // namespace pack
