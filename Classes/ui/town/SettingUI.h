// Switches the music, the sound effects and staying connected in the background on and off.
#pragma once

#include "engine/draw/Sprite.h"
#include "engine/widget/MenuItem.h"
#include "framework/UI.h"
#include "ui/element/MainStatusView.h"

class SettingUI final : public UI {
public:
    SettingUI() : UI({.className = "SettingUI"}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

class SettingUIView final : public BaseView {
public:
    void onDataUpdate(bool redraw) override;

private:
    void bind(engine::Bindings& layout) override;
    void onNodeLoaded() override;

    void toggle(std::string_view setting);
    void showSwitches();
    void showPlatform();

    engine::RefPtr<MainStatusView> mMainStatus;
    engine::RefPtr<engine::Sprite> mSettingMusic;
    engine::RefPtr<engine::Sprite> mSettingAudio;
    engine::RefPtr<engine::Sprite> mSettingReconn;
    // The way to the distribution platform's own centre. This platform has none.
    engine::RefPtr<engine::Sprite> mSettingPP;
    engine::RefPtr<engine::SystemLabel> mPPText;
    engine::RefPtr<engine::MenuItem> mSettingPPBtn;
};

using SettingUIViewLoader = ViewLoader<SettingUIView>;
