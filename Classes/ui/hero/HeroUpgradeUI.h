// Feeds a hero experience cards. The bar and the level run ahead as the player picks them, and one request uses them.
#pragma once

#include "framework/UI.h"
#include "framework/widget/EffectAnimation.h"
#include "framework/widget/ProgressView.h"
#include "ui/element/HeroValuePanel.h"
#include "ui/element/MainStatusView.h"
#include "ui/element/PagedGrid.h"
#include "ui/hero/ExperienceChoice.h"

class HeroUpgradeUI final : public UI {
public:
    HeroUpgradeUI() : UI({.className = "HeroUpgradeUI", .name = "heroUpgrade", .mutexGroup = 2}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

class HeroUpgradeUIView final : public BaseView {
public:
    void onDataUpdate(bool redraw) override;

private:
    void bind(engine::Bindings& layout) override;

    void onButtonConfirm();
    void itemInfoCallBack(std::size_t entry);

    void startAfresh();
    void showHero(const ObjectHero& hero);
    void showLevel(int level);
    void addEntry(const PagedGrid::Cell& cell);
    void pointOutGuideStep();

    engine::RefPtr<MainStatusView> mMainStatus;
    engine::RefPtr<engine::BitmapLabel> mHeroInfo;
    engine::RefPtr<engine::BitmapLabel> mLoadNum;
    engine::RefPtr<engine::Sprite> mHeroIconPos;
    engine::RefPtr<engine::Sprite> mProgressPos;
    HeroValuePanel mValues;

    Handle<ObjectHero> mHero;
    ExperienceChoice mChoice;
    engine::RefPtr<engine::Node> mContent;
    engine::RefPtr<ProgressView> mBar;
    engine::RefPtr<PagedGrid> mGrid;
    // Runs from a confirmation until the redraw that the answer brings; no other is sent meanwhile.
    engine::RefPtr<EffectAnimation> mAnimation;
};

using HeroUpgradeUIViewLoader = ViewLoader<HeroUpgradeUIView>;
