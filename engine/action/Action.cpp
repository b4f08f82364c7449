#include "engine/action/Action.h"

#include <algorithm>

#include "engine/scene/Timers.h"

namespace engine {
namespace {

Action::Step play(float duration, Tween::Apply apply) {
    return [duration, apply = std::move(apply), elapsed = 0.0](float dt) mutable -> std::optional<float> {
        elapsed += dt;
        if (elapsed < duration - kTimeTolerance) {
            apply(static_cast<float>(elapsed / duration));
            return std::nullopt;
        }
        apply(1);
        return std::clamp(static_cast<float>(elapsed - duration), 0.0f, dt);
    };
}

}  // namespace

Tween::Tween(float duration, Begin begin)
    : Action([this](Playback& playback) { return play(mDuration, mBegin(playback.node)); }),
      mDuration(duration),
      mBegin(std::move(begin)) {}

Tween* Tween::eased(std::function<float(float)> curve) const {
    return make<Tween>(mDuration, [begin = mBegin, curve = std::move(curve)](Node& node) -> Apply {
        return [apply = begin(node), curve](float progress) { apply(curve(progress)); };
    });
}

}  // namespace engine
