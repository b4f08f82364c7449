// Another player's heroes: a strip of their heads, and the one picked in it in full.
#pragma once

#include <vector>

#include "framework/UI.h"
#include "ui/element/PagedGrid.h"
#include "ui/hero/HeroSheet.h"

class OtherHeroInfoUI final : public UI {
public:
    OtherHeroInfoUI() : UI({.className = "OtherHeroInfoUI", .name = "OtherHeroInfo", .mutexGroup = 2}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

class OherHeroInfoUIView final : public BaseView {
public:
    void onDataUpdate(bool redraw) override;

private:
    void bind(engine::Bindings& layout) override;

    void onButtonLeft();
    void onButtonRight();
    void createNavItem(const std::vector<ObjectHero*>& heroes);
    void showHero(ObjectHero& hero);

    HeroSheet mSheet;
    engine::RefPtr<PagedGrid> mStrip;
};

using OtherHeroInfoUIViewLoader = ViewLoader<OherHeroInfoUIView>;
