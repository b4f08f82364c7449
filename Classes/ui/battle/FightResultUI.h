// The result over the battlefield: victory or defeat, what the fight brought, and the choice to watch it again or
// leave.
#pragma once

#include <array>

#include "engine/widget/ControlButton.h"
#include "framework/UI.h"

class CopyScene;
struct ItemInfo;

class FightResultUI final : public UI {
public:
    FightResultUI() : UI({.className = "FightResultUI", .name = "battleresult", .mutexGroup = 7}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

class FightResultUIView final : public BaseView {
public:
    void onDataUpdate(bool redraw) override;

private:
    static constexpr int kAwardSlots = 5;

    void bind(engine::Bindings& layout) override;

    void showWin();
    void showLoss();
    void showLevelResult(const CopyScene& level);
    void showStars(int earned);
    void showAward(int slot, const ItemInfo& item);
    void visibleOkButton();
    void pointOutGuideStep();

    std::array<engine::RefPtr<engine::Node>, kAwardSlots> mItemPos;
    engine::RefPtr<engine::Label> mAwardText;
    engine::RefPtr<engine::Node> mSuccessNode;
    engine::RefPtr<engine::Node> mFailNode;
    engine::RefPtr<engine::Label> mFailAwardText;
    engine::RefPtr<engine::ControlButton> mFightResultOkButton;

    // Both are made anew by every redraw: the top picture with the stars, and the awards.
    engine::RefPtr<engine::Node> mResult;
    engine::RefPtr<engine::Node> mAwards;
};

using FightResultUIViewLoader = ViewLoader<FightResultUIView>;
