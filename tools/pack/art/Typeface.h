// Turns text into SVG outlines, so that lettering can be measured and looks the same on every machine.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace pack {

// All lengths are for a type size of 1.
class Typeface {
public:
    explicit Typeface(const std::filesystem::path& file);

    double width(const std::string& text) const;

    // Path data, starting at the origin on the baseline.
    std::string outline(const std::string& text) const;

    // Puts '|' where lines of that width have to break.
    std::string wrap(const std::string& text, double lineWidth) const;

    struct Segment {
        char command;
        std::vector<std::pair<double, double>> points;
    };

private:
    struct Glyph {
        double advance = 0;
        std::vector<Segment> segments;
    };

    const Glyph& glyph(char character) const;

    std::map<char, Glyph> mGlyphs;
};

// The characters that lettering may use.
inline constexpr char kFirstCharacter = ' ';
inline constexpr char kLastCharacter = '~';

}  // namespace pack
