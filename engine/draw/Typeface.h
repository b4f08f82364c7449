// An outline font. The pack's fonts.xml says which file a font name stands for; a name it lacks gets its first font.
// Used on the render thread only: even measuring fills its remembered widths.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL_ttf.h>

#include "engine/base/Geometry.h"
#include "engine/draw/Image.h"

namespace engine {

class Typeface {
public:
    // Never null. A missing or damaged font is reported; it draws nothing, but still gives text a plausible size.
    static std::shared_ptr<Typeface> named(std::string_view name);
    static void clearCache();

    explicit Typeface(std::string fileContent);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    // In units of the font size. Text is laid out unhinted, so that it takes the same room on every display.
    // Widths are remembered: a label measures many starts of its text while it breaks and fits it, and a screen lays
    // out the same texts again at every redraw.
    float widthOf(std::string_view line) const;
    float lineHeight() const;
    // How far the baseline lies below the top of a line.
    float baseline() const;

    // Sets the font size in pixels along each axis, and the width of the outline to paint in place of the letters.
    void setPen(Point size, int outline);
    // Adds a line to the image's alpha, starting at that pixel of the baseline. The letters of lines that the pen has
    // painted lately are kept, since a screen that is drawn anew shows the same texts again.
    void paint(Image& image, const std::string& line, int x, int y);

private:
    // A font keeps the letters that it has drawn only until its size or outline changes, so there is one for each.
    struct Pen {
        std::array<int, 3> settings;
        TTF_Font* font;
    };

    // A line's alpha, and where it lies from the pixel of the baseline at which it starts.
    struct Letters {
        SDL_Rect place;
        std::vector<std::uint8_t> alpha;
    };

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    TTF_Font* open() const;
    const Letters* lettersOf(const std::string& line);

    std::string mFileContent;
    TTF_Font* mRuler = nullptr;
    mutable std::unordered_map<std::string, float, TextHash, std::equal_to<>> mWidths;
    mutable std::size_t mMeasuredBytes = 0;
    // The one in use is the last.
    std::vector<Pen> mPens;
    // By the pen's settings and the line.
    std::unordered_map<std::string, Letters, TextHash, std::equal_to<>> mPainted;
    std::size_t mPaintedBytes = 0;
};

}  // namespace engine
