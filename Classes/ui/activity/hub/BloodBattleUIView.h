// The hub's page for the blood battle. It has a layer for each state of a climb: the entrance, the choice of a buffer,
// and a floor with its three groups of monsters. The rules are all the server's.
#pragma once

#include <array>

#include "data/activity/BloodData.h"
#include "engine/widget/MenuItem.h"
#include "ui/activity/hub/ActivityPage.h"
#include "ui/activity/hub/BloodGroupSlot.h"

class BloodBattleUIView final : public ActivityPage {
public:
    using ActivityPage::ActivityPage;

    void bind(engine::Bindings& layout) override;
    void show() override;
    void hide() override;

private:
    using Line = engine::RefPtr<engine::SystemLabel>;

    void bindEnterLayer(engine::Bindings& layout);
    void bindBufferLayer(engine::Bindings& layout);
    void bindBattleLayer(engine::Bindings& layout);

    void updateEnterUI();
    void updateBufferUI();
    void updateBufferOptions(int points);
    void updateBattleUI();

    static void onButtonBuffer(int choice);
    static void onButtonBattle(int group);

    engine::RefPtr<engine::Node> mNodePosXueZhan;
    Line mXueZhanNum;
    Line mXueZhanEnterTip1;
    Line mXueZhanEnterTip2;

    engine::RefPtr<engine::Node> mNodePosXueZhanBuffer;
    Line mXueZhanJiFen;
    Line mXueZhanBufferRecord;
    Line mXueZhanAddTip;
    // By choice: attack, defence, HP.
    std::array<Line, kStairChoices> mXueZhanCost;
    std::array<Line, kStairChoices> mXueZhanTip;
    std::array<engine::RefPtr<engine::MenuItem>, kStairChoices> mBufferButtons;

    engine::RefPtr<engine::Node> mNodePosXueZhanBattle;
    Line mXueZhanBattleJiFen;
    Line mXueZhanBattleAddTip;
    Line mXueZhanBattleRecord;
    std::array<BloodGroupSlot, kStairChoices> mSlots;
};
