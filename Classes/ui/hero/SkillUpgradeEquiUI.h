// The choice of the books for a skill upgrade, with the way to the level where each kind of book is won.
#pragma once

#include <cstddef>
#include <map>

#include "framework/UI.h"
#include "ui/element/RowList.h"
#include "ui/hero/BookChoice.h"

class SkillUpgradeEquiUI final : public UI {
public:
    SkillUpgradeEquiUI()
        : UI({.className = "SkillUpgradeEquiUI", .name = "selskillbook", .mutexGroup = 3, .redrawsCovered = true}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

class SkillUpgradeEquiUIView final : public BaseView {
public:
    void onDataUpdate(bool redraw) override;

private:
    void bind(engine::Bindings& layout) override;

    void listBooks();
    void addRow(RowList& list, std::size_t row);
    void addDropButtons();
    void pointOutGuideStep();

    void itemChooseCallBack(std::size_t row);
    void getSkillItemCallBack(int bookId);
    void onButtonOK();

    BookChoice mChoice;
    engine::RefPtr<RowList> mList;
    std::map<std::size_t, engine::WeakRef<engine::Node>> mTicks;
};

using SkillUpgradeEquiUIViewLoader = ViewLoader<SkillUpgradeEquiUIView>;
