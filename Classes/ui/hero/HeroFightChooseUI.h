// The choice of the heroes who fight for the player.
#pragma once

#include "framework/UI.h"
#include "ui/element/TeamChoiceView.h"

class HeroFightChooseUI final : public UI {
public:
    HeroFightChooseUI() : UI({.className = "HeroFightChooseUI", .name = "choosehero", .mutexGroup = 1}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

// Supplies the answers that the shared team chooser needs; the overrides are private because they
// are called through the base.
class HeroFightChooseUIView final : public TeamChoiceView {
public:
    HeroFightChooseUIView();
    // Lists the heroes anew, except at the confirming step, where an existing list is kept along
    // with its ticks.
    void onDataUpdate(bool redraw) override;

private:
    bool isMember(const ObjectHero& hero) const override;
    bool servesElsewhere(const ObjectHero& hero) const override;
    void sendTeam(const std::vector<ObjectHero*>& members) override;
};

using HeroFightChooseUIViewLoader = ViewLoader<HeroFightChooseUIView>;
