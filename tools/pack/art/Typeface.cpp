/*
 * Reads the outlines of the printable characters from a font once, scaled to a type size of 1, and
 * needs FreeType no more after that. Measuring, drawing and wrapping all work from the stored
 * glyphs. They add up the same advances without kerning, so a measured width matches where the
 * outline's pen ends up.
 */
#include "tools/pack/art/Typeface.h"

#include <memory>
#include <utility>

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "tools/pack/Source.h"

namespace pack {
namespace {

struct Tracer {
    double unitsPerEm;
    std::vector<Typeface::Segment> segments;
};

template <char Command, class... Points>
int trace(Points... points, void* user) {
    // Fonts count y upwards and SVG downwards, hence the minus. unitsPerEm is a double so that the
    // division keeps its fraction: 512 of 2048 units is 0.25.
    Tracer& tracer = *static_cast<Tracer*>(user);
    tracer.segments.push_back({Command, {std::pair{points->x / tracer.unitsPerEm, -points->y / tracer.unitsPerEm}...}});
    return 0;
}

using Point = const FT_Vector*;

// FreeType passes control points before the end point, the order that SVG's Q and C expect. The
// two zeros leave the coordinates unshifted and unscaled.
constexpr FT_Outline_Funcs kTracing{
    trace<'M', Point>, trace<'L', Point>, trace<'Q', Point, Point>, trace<'C', Point, Point, Point>, 0, 0};

}  // namespace

Typeface::Typeface(const std::filesystem::path& file) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    // Also frees the face, which belongs to the library, and does so when opening the font throws.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) throw std::runtime_error("cannot read " + file.string());

    for (char character = kFirstCharacter; character <= kLastCharacter; ++character) {
        // Unscaled loading gives font units, so no size has to be set. A character that fails to
        // load is left out, and glyph throws once a text uses it.
        if (FT_Load_Char(face, static_cast<FT_ULong>(character), FT_LOAD_NO_SCALE) != 0) continue;
        Tracer tracer{static_cast<double>(face->units_per_EM), {}};
        FT_Outline_Decompose(&face->glyph->outline, &kTracing, &tracer);
        mGlyphs[character] = {face->glyph->advance.x / tracer.unitsPerEm, std::move(tracer.segments)};
    }
}

double Typeface::width(const std::string& text) const {
    double total = 0;
    for (const char character : text) total += glyph(character).advance;
    return total;
}

std::string Typeface::outline(const std::string& text) const {
    std::string path;
    double pen = 0;
    for (const char character : text) {
        for (const Segment& segment : glyph(character).segments) {
            // Closes the contour before, which may belong to the previous letter; the last one is
            // closed on return. A space adds no path but still moves the pen.
            if (segment.command == 'M' && !path.empty()) path += 'Z';
            path += segment.command;
            for (const auto& [x, y] : segment.points) path += fmt::format("{:.4f} {:.4f} ", pen + x, y);
        }
        pen += glyph(character).advance;
    }
    return path.empty() ? path : path + 'Z';
}

std::string Typeface::wrap(const std::string& text, double lineWidth) const {
    std::string wrapped;
    for (const std::string& paragraph : split(text, '|')) {
        std::string line;
        for (const std::string& word : split(paragraph, ' ')) {
            if (line.empty()) {
                // A first word is taken without measuring, so one that is wider than the line gets
                // a line to itself. With characters 0.5 wide and a line of 3, "ab cd" measures 2.5
                // and fits, but "ab cd ef" measures 4, which gives "ab cd|ef".
                line = word;
            } else if (std::string longer = fmt::format("{} {}", line, word); width(longer) <= lineWidth) {
                line = std::move(longer);
            } else {
                wrapped += std::exchange(line, word) + '|';
            }
        }
        wrapped += line + '|';
    }
    // Every paragraph ended with a bar; the last one would add an empty line for count and item.
    wrapped.pop_back();
    return wrapped;
}

const Typeface::Glyph& Typeface::glyph(char character) const {
    const auto found = mGlyphs.find(character);
    if (found == mGlyphs.end()) throw std::runtime_error("lettering takes printable ASCII only");
    return found->second;
}

}  // namespace pack
