// One hero in detail, and the ways to make it stronger. A hero that is not the player's can only be looked at.
#pragma once

#include "engine/widget/ControlButton.h"
#include "framework/UI.h"
#include "ui/hero/HeroSheet.h"

class HeroInfoUI final : public UI {
public:
    HeroInfoUI() : UI({.className = "HeroInfoUI", .name = "heroinfo", .mutexGroup = 1}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

class HeroInfoUIView final : public BaseView {
public:
    void onDataUpdate(bool redraw) override;

private:
    void bind(engine::Bindings& layout) override;
    void onNodeLoaded() override;

    void onButtonHeroPromote();
    void onButtonHeroEvolve();
    void updateHero();
    void pointOutGuideStep();

    std::array<engine::RefPtr<engine::ControlButton>, 5> mbutton;
    engine::RefPtr<engine::Sprite> mshare;

    HeroSheet mSheet;
    Handle<ObjectHero> mHero;
};

using HeroInfoUIViewLoader = ViewLoader<HeroInfoUIView>;
