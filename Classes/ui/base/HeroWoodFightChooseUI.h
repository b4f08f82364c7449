// The choice of the heroes who defend the player's grove beside its guardian.
#pragma once

#include "framework/UI.h"
#include "ui/element/TeamChoiceView.h"

// The window itself only listens for its events and loads the layout; the choice is made in the
// view below.
class HeroWoodFightChooseUI final : public UI {
public:
    HeroWoodFightChooseUI()
        : UI({.className = "HeroWoodFightChooseUI", .name = "heroWoodFightChoose", .mutexGroup = 1}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

// The private overrides supply what differs between team choices: who is in, who serves elsewhere,
// who is fixed and where the result is sent.
class HeroWoodFightChooseUIView final : public TeamChoiceView {
public:
    HeroWoodFightChooseUIView();
    void onDataUpdate(bool redraw) override;

private:
    bool isMember(const ObjectHero& hero) const override;
    bool servesElsewhere(const ObjectHero& hero) const override;
    ObjectHero* fixedMember() const override;
    void sendTeam(const std::vector<ObjectHero*>& members) override;
};

using HeroWoodFightChooseUIViewLoader = ViewLoader<HeroWoodFightChooseUIView>;
