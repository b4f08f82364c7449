// Turns the engine's news of launch, background and foreground into calls of Game.
#pragma once

#include "engine/Application.h"

class GameApplication final : public engine::Application {
public:
    ~GameApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
