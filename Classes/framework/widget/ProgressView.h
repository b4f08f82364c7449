// A horizontal bar that can run up or down to a value, through any number of full laps. The middle of the bar's left
// edge lies at the node's position.
#pragma once

#include <string_view>

#include "engine/scene/Layer.h"

namespace engine {
class ProgressTimer;
}

enum class ProgressIdenType { Up, Down };

class ProgressView : public engine::Layer {
public:
    explicit ProgressView(std::string_view picture);
    static ProgressView* createProgress(std::string_view picture);

    float percentage() const;
    // An animated run passes the end of the bar `laps` times before it settles; otherwise the bar jumps to the target.
    void setProgressValue(float target, int laps = 0, ProgressIdenType direction = ProgressIdenType::Up,
                          bool animate = false);

    void update(float dt) override;

private:
    void finishRun();

    engine::RefPtr<engine::ProgressTimer> mBar;
    float mTarget = 100;
    int mLaps = 0;
    ProgressIdenType mDirection = ProgressIdenType::Up;
};
