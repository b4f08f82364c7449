// Raises a hero's grade by one step. It shows the hero as it is and as it would be, and what the step takes.
#pragma once

#include "core/Handle.h"
#include "engine/widget/ControlButton.h"
#include "framework/UI.h"
#include "framework/widget/EffectAnimation.h"
#include "ui/element/MainStatusView.h"

class ObjectHero;
enum class EM_HERO_QUALITY_TYPE;

class HeroEvolveUI final : public UI {
public:
    HeroEvolveUI() : UI({.className = "HeroEvolveUI", .mutexGroup = 2}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

class HeroEvolveUIView final : public BaseView {
public:
    void onDataUpdate(bool redraw) override;

private:
    // What stands under one of the two figures.
    struct Plate {
        engine::RefPtr<engine::Sprite> color;
        engine::RefPtr<engine::Sprite> level;
        engine::RefPtr<engine::BitmapLabel> bearPoints;
    };

    void bind(engine::Bindings& layout) override;

    void onButtonStartEvolve();
    void playEvolution();
    void showHero(const ObjectHero& hero);
    void showSide(const Plate& plate, float x, EM_HERO_QUALITY_TYPE quality, int bearPoints, int maxBearPoints);
    void showMaterial();

    engine::RefPtr<MainStatusView> mMainStatus;
    engine::RefPtr<engine::MenuItem> mHeroPos1;
    engine::RefPtr<engine::Sprite> mHeroPos2;
    engine::RefPtr<engine::Sprite> mItemPos;
    engine::RefPtr<engine::SystemLabel> mItemNum;
    engine::RefPtr<engine::BitmapLabel> mMatNum;
    engine::RefPtr<engine::BitmapLabel> mNeedBear;
    engine::RefPtr<engine::ControlButton> mStartEvolve;
    Plate mNow;
    Plate mEvolved;

    Handle<ObjectHero> mHero;
    engine::RefPtr<engine::Node> mContent;
    // Runs from the request until the redraw that the answer brings.
    engine::RefPtr<EffectAnimation> mAnimation;
};

using HeroEvolveUIViewLoader = ViewLoader<HeroEvolveUIView>;
