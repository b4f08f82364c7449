// Announces the player's new level after a fight, and how far heroes may now be raised.
#pragma once

#include "engine/draw/BitmapLabel.h"
#include "framework/UI.h"

class UserUpgradeUI final : public UI {
public:
    UserUpgradeUI() : UI({.className = "UserUpgradeUI", .mutexGroup = 6}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

class UserUpgradeUIView final : public BaseView {
public:
    void onDataUpdate(bool redraw) override;

private:
    void bind(engine::Bindings& layout) override;

    engine::RefPtr<engine::BitmapLabel> mUserLvl;
    engine::RefPtr<engine::BitmapLabel> mUserMaxLvl;
};

using UserUpgradeUIViewLoader = ViewLoader<UserUpgradeUIView>;
