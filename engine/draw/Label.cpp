/*
 * Holds a text with its limits, and works out lines, sizes and positions only when they are asked
 * for. Setters that change something drop the stored layout through invalidate(), and the next
 * layout() builds it again with arrange(). That breaks the text, shrinks it, and places each line,
 * measuring with the lineWidth() and lineHeight() of the derived class.
 */
#include "engine/draw/Label.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Utf8.h"
#include "engine/draw/LineBreaks.h"

namespace engine {
namespace {

// Text that overflows its box is made smaller in steps, but stays readable.
constexpr float kShrinkStep = 0.05f;
constexpr float kSmallestShrink = 0.5f;

// The share of the spare room that goes before the text. Both alignments count start, centre, end.
template <class Alignment>
float leadingShare(Alignment alignment) {
    // The enumerators 0, 1 and 2 become 0, 0.5 and 1, so their order in the enums matters.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

Label::Label(std::string_view text) : mText(utf8::repaired(text)) {
    setAnchorPoint(anchor::kCenter);
}

void Label::setText(std::string_view text) {
    std::string repaired = utf8::repaired(text);
    if (repaired == mText) return;
    mText = std::move(repaired);
    invalidate();
}

void Label::setBox(Size box) {
    mBox = box;
    invalidate();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    mHorizontal = horizontal;
    mVertical = vertical;
    invalidate();
}

void Label::setMaxWidth(float width) {
    mMaxWidth = width;
    invalidate();
}

const Label::Layout& Label::layout() const {
    if (!mLayout) mLayout = arrange();
    return *mLayout;
}

void Label::invalidate() {
    mLayout.reset();
}

std::vector<std::string> Label::breakLines(float shrink) const {
    return breakIntoLines(mText, [this, shrink](std::string_view line) {
        return mBox.width <= 0 || lineWidth(line) * shrink <= mBox.width;
    });
}

Label::Layout Label::arrange() const {
    float shrink = 1;
    std::vector<std::string> texts = breakLines(shrink);
    // Reads texts and shrink by reference, so each call gives the height for their present values.
    const auto textHeight = [&] { return static_cast<float>(texts.size()) * lineHeight() * shrink; };
    while (mBox.height > 0 && textHeight() > mBox.height && shrink > kSmallestShrink) {
        shrink -= kShrinkStep;
        // Smaller text gets more onto a line, so the lines are broken anew and may become fewer.
        texts = breakLines(shrink);
    }
    while (mBox.height > 0 && textHeight() > mBox.height && texts.size() > 1) texts.pop_back();

    float widest = 0;
    for (const std::string& text : texts) widest = std::max(widest, lineWidth(text));
    // The lines stay as they were broken, and this may go below kSmallestShrink: 200 wide with a
    // limit of 50 gives 0.25.
    if (mMaxWidth > 0 && widest * shrink > mMaxWidth) shrink = mMaxWidth / widest;

    const float textWidth =
        mMaxWidth > 0 ? std::min(std::ceil(widest * shrink), mMaxWidth) : std::ceil(widest * shrink);
    const Size size{mBox.width > 0 ? mBox.width : textWidth, mBox.height > 0 ? mBox.height : std::ceil(textHeight())};
    Layout result{{}, size, shrink};
    // y grows upwards, so this is the top of the first line. With a height of 100, text 40 high
    // and centred starts at 100 - 60 * 0.5 = 70.
    float y = size.height - (size.height - textHeight()) * leadingShare(mVertical);
    for (std::string& text : texts) {
        const Size extent = Size{lineWidth(text), lineHeight()} * shrink;
        y -= extent.height;
        result.lines.push_back(
            {std::move(text), {{(size.width - extent.width) * leadingShare(mHorizontal), y}, extent}});
    }
    return result;
}

}  // namespace engine
