/*
 * Hands the scheduler's seconds to the game as whole milliseconds.
 */
#include "app/MainTick.h"

#include "app/Game.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kTickSeconds = 0.03f;

}  // namespace

MainTick::MainTick() {
    engine::Director::instance().scheduler().schedule(*this, "logic", kTickSeconds, updateLogic);
}

void MainTick::updateLogic(float seconds) {
    // The cast drops the fraction: 0.0309 seconds become 30.
    Game::Tick(static_cast<unsigned>(seconds * 1'000.0f));
}
