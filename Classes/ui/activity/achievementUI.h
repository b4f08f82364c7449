// The achievements, on two levels: a button for each group, and one group's achievements with their claim buttons.
#pragma once

#include <optional>

#include "core/table/Row.h"
#include "engine/draw/Sprite.h"
#include "framework/UI.h"
#include "ui/element/RowList.h"

class Achieve;

class achievementUI final : public UI {
public:
    achievementUI()
        : UI({.className = "achievementUI", .name = "achievement", .mutexGroup = 6, .redrawsCovered = true}) {}

    // None while the groups are listed. It outlasts the view, so the screen opens where it was left.
    std::optional<int> openGroup;

private:
    void CareEvent() override;
    void OnCreate() override;
};

class achievementUIView final : public BaseView {
public:
    void onDataUpdate(bool redraw) override;

private:
    void bind(engine::Bindings& layout) override;

    void updataMain();
    void addGroup(Row group, engine::Point at);
    void updataSingle(int group);
    void addRow(Achieve& feat, engine::Point at);
    void pointOutGuideStep(const std::vector<Achieve*>& feats);

    void turnTo(std::optional<int> group);
    void onButtonClose();
    static void itemInfoCallBack(const Achieve* feat);

    engine::RefPtr<engine::Sprite> mtitle;
    engine::RefPtr<engine::Sprite> mAchieveBlackBack;

    engine::RefPtr<RowList> mList;
    engine::RefPtr<engine::Sprite> mGroupTitle;
};

using achievementUIViewLoader = ViewLoader<achievementUIView>;
