// The bar at the foot of the town screens, whose six buttons lead to the main places of the game.
#pragma once

#include "engine/layout/Bindings.h"
#include "engine/scene/Layer.h"
#include "framework/ViewLoader.h"

class MainNavgView final : public engine::Layer, public engine::LayoutOwner {
    void bind(engine::Bindings& layout) override;

    static void onNavg1();
    static void onNavg3();
    static void onNavg5();
    static void onNavg6();
};

using MainNavgViewLoader = ViewLoader<MainNavgView>;
