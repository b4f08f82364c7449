// The game's stretching bars, such as those for experience and health.
#pragma once

#include "engine/draw/NineSliceSprite.h"

// Gives the bar its width. It grows from its left end, which keeps its shape.
inline void stretchGauge(engine::NineSliceSprite* bar, float width) {
    bar->setAnchorPoint(engine::anchor::kLeft);
    bar->setInsets({.left = 36, .top = 5, .right = 5, .bottom = 5});
    bar->setContentSize({width, 50});
}
