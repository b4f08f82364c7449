/*
 * Replaces the green value beside a caption: the old label goes first, and a new one is added only
 * for a text that is not empty.
 */
#include "ui/base/WoodValue.h"

#include "framework/Compose.h"

void WoodValue::heroAdditionalValue(std::string_view text) {
    discard(mLabel);
    if (text.empty()) return;
    // This is the right end only for a caption anchored at its left: x 40, width 100 and scale 0.5
    // give 90.
    const engine::Point end = caption->position() + engine::Point{caption->width() * caption->scaleX(), 0};
    mLabel = addGreenValue(caption->parent(), text, end, anchor::kLeft);
}
