// The catalogue of all heroes: the player's own first, then, darkened, those still to be found.
#pragma once

#include "framework/UI.h"
#include "ui/element/MainStatusView.h"
#include "ui/element/PagedGrid.h"

class HeroBookUI final : public UI {
public:
    HeroBookUI() : UI({.className = "HeroBookUI"}) {}

    // The book opens again where it was left.
    int rememberedPage = 0;

private:
    void CareEvent() override;
    void OnCreate() override;
};

class HeroBookUIView final : public BaseView {
public:
    void onDataUpdate(bool redraw) override;

private:
    void bind(engine::Bindings& layout) override;

    engine::RefPtr<MainStatusView> mMainStatus;
    engine::RefPtr<PagedGrid> mGrid;
};

using HeroBookUIViewLoader = ViewLoader<HeroBookUIView>;
