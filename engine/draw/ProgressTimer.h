// A bar that shows a percentage of its picture, from the left edge.
#pragma once

#include <string_view>

#include "engine/draw/Sprite.h"

namespace engine {

class ProgressTimer : public Sprite {
public:
    static constexpr float kFull = 100;

    using Sprite::Sprite;
    static ProgressTimer* create(std::string_view picture);

    float percentage() const { return mPercentage; }
    // Kept between 0 and 100.
    void setPercentage(float percentage);

protected:
    void draw(const Canvas& canvas) override;

private:
    float mPercentage = 0;
};

}  // namespace engine
