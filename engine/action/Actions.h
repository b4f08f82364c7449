// The actions there are. Times are in seconds and angles in degrees, clockwise:
//   node->runAction(sequence(moveBy(0.3f, {0, 40}), call([this] { close(); })));
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/draw/SpriteFrame.h"

namespace engine::action {

Tween* moveTo(float duration, Point position);
Tween* moveBy(float duration, Point offset);
Tween* scaleTo(float duration, float scale);
Tween* scaleTo(float duration, float x, float y);
Tween* scaleBy(float duration, float factor);
// Turns the shorter way round.
Tween* rotateTo(float duration, float angle);
Tween* rotateBy(float duration, float angle);
// From clear to opaque and back, whatever the node's opacity was.
Tween* fadeIn(float duration);
Tween* fadeOut(float duration);
Tween* fadeTo(float duration, Opacity opacity);
// Turns the node about its upright axis; at 90 degrees either way it is seen edge on.
Tween* orbit(float duration, float fromAngle, float byAngle);
// Shows the frames on a sprite one after another. The last one stays.
Tween* animate(SpriteFrames frames, float frameTime);
Tween* delay(float duration);

Tween* easeIn(Tween* tween, float rate);
Tween* easeElasticOut(Tween* tween, float period = 0.3f);

Action* place(Point position);
Action* show();
Action* hide();
Action* removeSelf();
Action* call(std::function<void()> function);

Action* sequence(const std::vector<Action*>& actions);
Action* sequence(std::convertible_to<Action*> auto... actions) {
    return sequence(std::vector<Action*>{actions...});
}
Action* repeat(Action* action, std::uint32_t times);
Action* forever(Action* action);

}  // namespace engine::action
