// A green value on the wood raid page, written where the layout's sprite for its caption ends.
#pragma once

#include <string_view>

#include "engine/draw/BitmapLabel.h"
#include "engine/draw/Sprite.h"

class WoodValue {
public:
    engine::RefPtr<engine::Sprite> caption;

    // An empty text takes the value away.
    void heroAdditionalValue(std::string_view text);

private:
    engine::RefPtr<engine::BitmapLabel> mLabel;
};
