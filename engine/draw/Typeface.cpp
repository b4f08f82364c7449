#include "engine/draw/Typeface.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/draw/Sdl.h"
#include "engine/service/Files.h"

namespace engine {
namespace {

constexpr std::string_view kFontList = "fonts.xml";
// Measuring at a large size keeps the rounding to whole pixels out of the result.
constexpr int kRulerSize = 512;
// Sizes are whole points, so a fractional size in pixels is one point at a resolution to match.
constexpr float kPointsPerInch = 72;
constexpr std::size_t kMostPens = 32;
// What the measured and the painted lines may take, with their texts, their pixels and about what the table spends on
// each; each is forgotten all at once when it would take more. Text is counted in bytes, not lines, since a label that
// breaks a long paragraph measures it whole and then start after start of it.
constexpr std::size_t kMostMeasuredBytes = 1 << 20;
constexpr std::size_t kMostPaintedBytes = 4 << 20;
constexpr std::size_t kBytesPerEntry = 64;
constexpr float kStandInWidth = 0.55f;
constexpr float kStandInHeight = 1.15f;

std::map<std::string, std::shared_ptr<Typeface>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<Typeface>, std::less<>> typefaces;
    return typefaces;
}

std::string fileOfFont(const std::string& name) {
    pugi::xml_document document;
    document.load_string(Files::read(kFontList).value_or("").c_str());
    const pugi::xml_node fonts = document.child("fonts");
    const pugi::xml_node font = fonts.find_child_by_attribute("font", "name", name.c_str());
    // A name that is not in the list gets the list's first font.
    return (font ? font : fonts.child("font")).attribute("file").value();
}

float inFontSizes(int rulerPixels) {
    // 256 pixels on the ruler are 0.5 font sizes.
    return static_cast<float>(rulerPixels) / kRulerSize;
}

// A rendered line grows upwards for an accent that rises above the font's ascent. An outline counts twice in both.
int ascentOf(TTF_Font* font, std::string_view line) {
    int ascent = TTF_FontAscent(font);
    // The loop ends because take() removes the character it returns from the front of the line.
    while (!line.empty()) {
        int top = 0;
        TTF_GlyphMetrics32(font, utf8::take(line), nullptr, nullptr, nullptr, &top, nullptr);
        ascent = std::max(ascent, top);
    }
    return ascent;
}

}  // namespace

std::shared_ptr<Typeface> Typeface::named(std::string_view name) {
    if (const auto known = cache().find(name); known != cache().end()) return known->second;
    const std::string file = fileOfFont(std::string(name));
    auto typeface = std::make_shared<Typeface>(Files::read(file).value_or(""));
    // A typeface without a ruler is returned but not kept, so callers get no null and the next
    // call tries the file again.
    if (typeface->mRuler) {
        cache().emplace(name, typeface);
    } else {
        reportMissing(Asset::Font, file.empty() ? name : file);
    }
    return typeface;
}

void Typeface::clearCache() {
    cache().clear();
}

Typeface::Typeface(std::string fileContent) : mFileContent(std::move(fileContent)) {
    // Each TTF_Init that succeeds needs its TTF_Quit. A null mRuler tells the destructor that none
    // is owed.
    if (mFileContent.empty() || TTF_Init() != 0) return;
    mRuler = open();
    if (!mRuler) TTF_Quit();
}

Typeface::~Typeface() {
    if (!mRuler) return;
    // Fonts must be closed before the library is shut down, and while mFileContent, which they
    // read from, still exists.
    for (const Pen& pen : mPens) TTF_CloseFont(pen.font);
    TTF_CloseFont(mRuler);
    TTF_Quit();
}

TTF_Font* Typeface::open() const {
    // The stream does not copy the bytes, so mFileContent must stay unchanged as long as a font is
    // open. SDL_TRUE hands the stream to the font, which frees it.
    SDL_RWops* stream = SDL_RWFromConstMem(mFileContent.data(), static_cast<int>(mFileContent.size()));
    TTF_Font* font = TTF_OpenFontRW(stream, SDL_TRUE, kRulerSize);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    return font;
}

float Typeface::widthOf(std::string_view line) const {
    // Counts characters, not bytes: four of them are 2.2 font sizes wide.
    if (!mRuler) return kStandInWidth * static_cast<float>(utf8::length(line));
    if (const auto known = mWidths.find(line); known != mWidths.end()) return known->second;
    const std::size_t bytes = line.size() + kBytesPerEntry;
    // Emptying the table is harmless to callers, as they get widths by value. A line of 36 bytes
    // counts as 100.
    if (mMeasuredBytes + bytes > kMostMeasuredBytes) {
        mWidths.clear();
        mMeasuredBytes = 0;
    }
    mMeasuredBytes += bytes;
    // SDL_ttf needs a terminating zero, which a view does not promise.
    std::string text(line);
    int width = 0;
    TTF_SizeUTF8(mRuler, text.c_str(), &width, nullptr);
    return mWidths.emplace(std::move(text), inFontSizes(width)).first->second;
}

float Typeface::lineHeight() const {
    return mRuler ? inFontSizes(TTF_FontLineSkip(mRuler)) : kStandInHeight;
}

float Typeface::baseline() const {
    if (!mRuler) return 1;
    // The space between lines is split evenly above and below. With a line skip of 600, a height
    // of 560 and an ascent of 450, the baseline lies at 470 / 512, or about 0.92 font sizes.
    const int gap = TTF_FontLineSkip(mRuler) - TTF_FontHeight(mRuler);
    return inFontSizes(TTF_FontAscent(mRuler) + gap / 2);
}

void Typeface::setPen(Point size, int outline) {
    const auto resolution = [](float pixels) {
        // One point at 72 times 20.5, or 1476 dots per inch, is 20.5 pixels high. Sizes under one
        // pixel count as one.
        return static_cast<int>(std::lround(std::max(pixels, 1.0f) * kPointsPerInch));
    };
    const std::array settings{resolution(size.x), resolution(size.y), outline};
    if (const auto known = std::ranges::find(mPens, settings, &Pen::settings); known != mPens.end()) {
        // Moves the pen to the end, where lettersOf looks for the current one. The pens thus stay
        // in order of their last use.
        std::rotate(known, known + 1, mPens.end());
        return;
    }

    TTF_Font* font = mRuler ? open() : nullptr;
    if (!font) return;
    TTF_SetFontSizeDPI(font, 1, static_cast<unsigned>(settings[0]), static_cast<unsigned>(settings[1]));
    TTF_SetFontOutline(font, outline);
    mPens.push_back({settings, font});
    if (mPens.size() <= kMostPens) return;
    // The front pen is the one unused for longest, and cannot be the one just added.
    TTF_CloseFont(mPens.front().font);
    mPens.erase(mPens.begin());
}

const Typeface::Letters* Typeface::lettersOf(const std::string& line) {
    const Pen& pen = mPens.back();
    // The settings take up a fixed number of bytes before the text, so two different pairs of pen
    // and line cannot give the same key.
    std::string key(reinterpret_cast<const char*>(pen.settings.data()), sizeof(pen.settings));
    key += line;
    if (const auto known = mPainted.find(key); known != mPainted.end()) return &known->second;

    constexpr SDL_Color kWhite{255, 255, 255, kOpaque};
    sdl::Owned<SDL_Surface> surface(TTF_RenderUTF8_Blended(pen.font, line.c_str(), kWhite));
    // Only the alpha is wanted, and it is read where it lies rather than from a converted copy.
    if (surface && (surface->format->BytesPerPixel != 4 || surface->format->Amask == 0)) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), sdl::kPixelFormat, 0));
    }
    if (!surface) return nullptr;
    // With a shift of 24 the alpha is byte 3 of a pixel on a little-endian machine and byte 0 on a
    // big-endian one.
    const int alphaShiftBytes = surface->format->Ashift / 8;
    const int alphaByte = SDL_BYTEORDER == SDL_LIL_ENDIAN ? alphaShiftBytes : 3 - alphaShiftBytes;
    const int outline = TTF_GetFontOutline(pen.font);
    // The place is relative to the start of the baseline, with y downwards. For an ascent of 20
    // and an outline of 2, ascentOf gives 24 and the top lies at 2 - 24 = -22, which is the ascent
    // plus one outline.
    Letters letters{{-outline, outline - ascentOf(pen.font, line), surface->w, surface->h}, {}};
    letters.alpha.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
    for (int row = 0; row < surface->h; ++row) {
        // Rows of the surface may be padded, so they are stepped by pitch. The copy has no
        // padding.
        const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch + alphaByte;
        std::uint8_t* to = letters.alpha.data() + static_cast<std::ptrdiff_t>(row) * surface->w;
        for (int column = 0; column < surface->w; ++column) to[column] = from[column * 4];
    }

    const std::size_t bytes = key.size() + letters.alpha.size() + kBytesPerEntry;
    // This ends the life of pointers returned earlier, so a caller must be done with one line's
    // letters before asking for the next.
    if (mPaintedBytes + bytes > kMostPaintedBytes) {
        mPainted.clear();
        mPaintedBytes = 0;
    }
    mPaintedBytes += bytes;
    return &mPainted.emplace(std::move(key), std::move(letters)).first->second;
}

void Typeface::paint(Image& image, const std::string& line, int x, int y) {
    if (mPens.empty()) return;
    const Letters* letters = lettersOf(line);
    if (!letters) return;
    const SDL_Rect placed{x + letters->place.x, y + letters->place.y, letters->place.w, letters->place.h};
    const SDL_Rect bounds{0, 0, image.width(), image.height()};
    SDL_Rect area;
    if (!SDL_IntersectRect(&placed, &bounds, &area)) return;

    for (int row = area.y; row < area.y + area.h; ++row) {
        // Skips what was cut off at the top and left: a line placed at x -3 starts with its column
        // 3.
        const std::uint8_t* from =
            letters->alpha.data() + static_cast<std::ptrdiff_t>(row - placed.y) * placed.w + (area.x - placed.x);
        Pixel* to = &image.at(area.x, row);
        // Taking the larger alpha keeps a line from erasing its neighbour where their boxes
        // overlap. The colour stays as the image was filled.
        for (int column = 0; column < area.w; ++column) to[column].a = std::max(to[column].a, from[column]);
    }
}

}  // namespace engine
