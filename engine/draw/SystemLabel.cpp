/*
 * Paints text into white textures at the density of the display and stamps them as shadow, outline
 * and letters. draw asks needsRaster whether the textures still suit the canvas and has rasterise
 * make new ones if not. The setters for font, size and outline drop them through invalidate. Line
 * widths and heights come from the typeface in font sizes and are scaled here.
 */
#include "engine/draw/SystemLabel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/draw/Canvas.h"
#include "engine/draw/Texture.h"
#include "engine/draw/Typeface.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Room, in font sizes, for letters that reach out of their line.
constexpr float kOverhang = 0.1f;
// While a label is being scaled, its raster may be enlarged this much before it is made anew.
constexpr float kLargestStretch = 1.5f;
// Rounding up and the spare pixel in rasterise add up to two pixels to a side, which must still
// fit into Image::kMaxSide.
constexpr float kLongestRasterSide = Image::kMaxSide - 4;

bool sameDensity(Point first, Point second) {
    constexpr float kTolerance = 1e-4f;
    return (first - second).length() < kTolerance;
}

int nearest(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

SystemLabel::SystemLabel(std::string_view text, std::string_view font, float fontSize)
    : Label(text), mTypeface(Typeface::named(font)), mFontSize(fontSize) {}

SystemLabel* SystemLabel::create(std::string_view text, float fontSize) {
    return create(text, kDefaultFont, fontSize);
}

SystemLabel* SystemLabel::create(std::string_view text, std::string_view font, float fontSize, Size box,
                                 HAlign horizontal, VAlign vertical) {
    auto* label = make<SystemLabel>(text, font, fontSize);
    label->setBox(box);
    label->setAlignment(horizontal, vertical);
    return label;
}

void SystemLabel::setFontName(std::string_view font) {
    mTypeface = Typeface::named(font);
    invalidate();
}

void SystemLabel::setFontSize(float size) {
    mFontSize = size;
    invalidate();
}

void SystemLabel::setOutline(float width, Color color) {
    mOutlineWidth = std::max(width, 0.0f);
    mOutlineColor = color;
    invalidate();
}

void SystemLabel::setShadow(Point offset, Color color, Opacity opacity) {
    // No invalidate() is needed, since the shadow is a shape already painted, stamped once more at
    // an offset.
    mShadowOffset = offset;
    mShadowColor = color;
    mShadowOpacity = opacity;
}

void SystemLabel::draw(const Canvas& canvas) {
    // Returning before needsRaster also leaves mLastFrame alone, so a label that comes back into
    // view does not count as being scaled.
    if (text().empty() || mFontSize <= 0 || !canvas.shows({Point{}, contentSize()})) return;
    if (const Point density = canvas.density(); needsRaster(density)) rasterise(density);

    const auto stamp = [this](const Canvas& ink, const Texture& shape, Point offset) {
        const Rect area{mRasterArea.origin + offset, mRasterArea.size};
        ink.snappedAt(area.origin).drawTexture(shape, shape.bounds(), area);
    };
    if (mShadowOffset != Point{}) {
        const Canvas shade = canvas.recolored(mShadowColor).tinted(color::kWhite, mShadowOpacity);
        // The outline is the wider shape, so it casts the shadow if there is one. Shadow, outline
        // and letters go in this order because each covers the one before.
        stamp(shade, mOutline ? *mOutline : *mLetters, mShadowOffset);
    }
    if (mOutline) stamp(canvas.recolored(mOutlineColor), *mOutline, {});
    stamp(canvas, *mLetters, {});
}

void SystemLabel::invalidate() {
    Label::invalidate();
    mLetters.reset();
    mOutline.reset();
}

float SystemLabel::lineWidth(std::string_view line) const {
    return mTypeface->widthOf(line) * mFontSize;
}

float SystemLabel::lineHeight() const {
    return mTypeface->lineHeight() * mFontSize;
}

bool SystemLabel::needsRaster(Point density) {
    const std::uint64_t frame = Director::instance().frameCount();
    // Being scaled means drawn in the previous frame too, at another density. Once the density
    // holds still for a frame, the raster is made anew to fit it exactly.
    const bool beingScaled = frame == mLastFrame + 1 && !sameDensity(density, mLastDensity);
    mLastFrame = frame;
    mLastDensity = density;
    if (!mLetters) return true;
    if (!beingScaled) return !sameDensity(density, mRasterDensity);
    // A raster made at density 2 serves up to 3 while the label grows. Shrinking does not replace
    // it until the change stops.
    return density.x > mRasterDensity.x * kLargestStretch || density.y > mRasterDensity.y * kLargestStretch;
}

void SystemLabel::rasterise(Point density) {
    // Keeps the density that was asked for, before the limits below lower it. Otherwise a label
    // too large for one picture would seem out of date, and be painted again, in each frame.
    mRasterDensity = density;
    const Layout& arranged = layout();
    const float size = mFontSize * arranged.shrink;
    const float margin = size * kOverhang + mOutlineWidth;

    // Both start at the opposite edge, so that the first line replaces them.
    float left = arranged.size.width;
    float right = 0;
    for (const Line& line : arranged.lines) {
        left = std::min(left, line.area.minX());
        right = std::max(right, line.area.maxX());
    }
    // Needs at least one line, with the lines in order from top to bottom. draw turns empty text
    // away beforehand.
    const Point topLeft{left - margin, arranged.lines.front().area.maxY() + margin};
    const Size extent{right + margin - topLeft.x, topLeft.y - arranged.lines.back().area.minY() + margin};
    density.x = std::min(density.x, kLongestRasterSide / extent.width);
    density.y = std::min(density.y, kLongestRasterSide / extent.height);
    // An extent of 50.3 at density 2 is 100.6 pixels, which becomes 101 + 1 = 102. The area is
    // then worked out back from the pixels, here 51 points, so that the picture is not squeezed as
    // it is drawn.
    const Size pixels{std::ceil(extent.width * density.x) + 1, std::ceil(extent.height * density.y) + 1};
    const Size covered{pixels.width / density.x, pixels.height / density.y};
    mRasterArea = {{topLeft.x, topLeft.y - covered.height}, covered};

    const auto paint = [&](int outline) {
        Image image(nearest(pixels.width), nearest(pixels.height), Pixel::of(color::kWhite, 0));
        // Must come before the lines are painted, since the typeface paints with the pen set last.
        mTypeface->setPen(density * size, outline);
        for (const Line& line : arranged.lines) {
            const float depth = topLeft.y - line.area.maxY() + mTypeface->baseline() * size;
            mTypeface->paint(image, line.text, nearest((line.area.minX() - topLeft.x) * density.x),
                             nearest(depth * density.y));
        }
        return make<Texture>(std::move(image));
    };
    mLetters = paint(0);
    // A thin outline still gets one pixel: width 0.3 at density 1 would round to 0.
    mOutline = mOutlineWidth > 0 ? paint(std::max(1, nearest(mOutlineWidth * density.y))) : nullptr;
}

}  // namespace engine
