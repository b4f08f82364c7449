// The selected skill at this level and the next, and the books with which its hero is to study it.
#pragma once

#include <array>

#include "engine/draw/BitmapLabel.h"
#include "engine/draw/SystemLabel.h"
#include "engine/widget/MenuItem.h"
#include "framework/UI.h"
#include "ui/hero/BookChoice.h"

class ObjectSkill;

class SkillInspectUI final : public UI {
public:
    SkillInspectUI() : UI({.className = "SkillInspectUI", .name = "skillinfo", .mutexGroup = 2}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

class SkillInspectUIView final : public BaseView {
public:
    void onDataUpdate(bool redraw) override;
    // Celebrates an upgrade.
    void skillUpgradeStatus();

private:
    void bind(engine::Bindings& layout) override;

    void showSkill(const ObjectSkill& skill);
    void showBooks(const ObjectSkill& skill);
    void pointOutGuideStep();

    // Whether books can raise the skill now; if not, the player is told why.
    bool judeSkillUpgrade();
    void onSkillButtonSelected();
    void onButtonUpgrade();

    engine::RefPtr<engine::BitmapLabel> mSkillName;
    engine::RefPtr<engine::BitmapLabel> mSkillLvl;
    engine::RefPtr<engine::SystemLabel> mSkillThisLevel;
    engine::RefPtr<engine::SystemLabel> mSkillNextLevel;
    engine::RefPtr<engine::SystemLabel> mSkillCD;
    engine::RefPtr<engine::SystemLabel> mSkillMP;
    engine::RefPtr<engine::Sprite> mSkillPos;
    std::array<engine::RefPtr<engine::MenuItem>, BookChoice::kMostBooks> mSkillButton;
    engine::RefPtr<engine::BitmapLabel> mSkillRate;
    engine::RefPtr<engine::Sprite> mSkilltip;
    engine::RefPtr<engine::MenuItem> mSkillButtonUp;

    engine::RefPtr<engine::Node> mContent;
};

using SkillInspectUIViewLoader = ViewLoader<SkillInspectUIView>;
