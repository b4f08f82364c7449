// The logic tick: for as long as this object lives, the engine's scheduler calls Game::Tick through it.
#pragma once

#include "engine/base/Ref.h"

class MainTick : public engine::Ref {
public:
    MainTick();

    static void updateLogic(float seconds);
};
