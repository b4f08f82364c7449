// The battlefield: plays back the fight that the server reported, at a speed of the player's choice, and then asks for
// the result.
#pragma once

#include <optional>

#include "battle/playback/FightPlayback.h"
#include "engine/draw/Sprite.h"
#include "framework/UI.h"
#include "ui/battle/BattleGround.h"

class BattleFieldUI final : public UI {
public:
    BattleFieldUI() : UI({.className = "BattleFieldUI", .mutexGroup = 9}) {}

    // A key of Accelerate.tab. It carries over from fight to fight.
    int speedLevel = 1;

private:
    void CareEvent() override;
    void OnCreate() override;
};

class BattleFieldUIView final : public BaseView {
public:
    // From the first round of a fight not yet begun, else from the start of the round it has reached.
    BattleFieldUIView();
    static BattleFieldUIView* create();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    void AddBattle_AccelerateMenu();
    void menuBattle_AccelerateCallback();
    void skipBattle_AccelerateCallback();
    void showResult();

    const int mMaxSpeedLevel;
    std::optional<BattleGround> mGround;
    std::optional<FightPlayback> mPlayback;
    engine::RefPtr<engine::SystemLabel> mRoundLabel;
    engine::RefPtr<engine::Sprite> mSpeedButton;
};
