// All the player's heroes, a row each, with the buttons that upgrade and evolve them.
#pragma once

#include "framework/UI.h"
#include "ui/element/MainStatusView.h"
#include "ui/element/RowList.h"

class ObjectHero;

class TeamListUI final : public UI {
public:
    TeamListUI() : UI({.className = "TeamListUI"}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

class TeamListUIView final : public BaseView {
public:
    void onDataUpdate(bool redraw) override;

private:
    void bind(engine::Bindings& layout) override;

    void addRow(std::size_t row, ObjectHero& hero);

    engine::RefPtr<MainStatusView> mMainStatus;
    engine::RefPtr<RowList> mList;
};

using TeamListUIViewLoader = ViewLoader<TeamListUIView>;
