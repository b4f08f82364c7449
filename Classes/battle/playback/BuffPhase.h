// The opening of a round, in which the impacts on every fighter are shown and take their toll.
#pragma once

#include "battle/playback/BattleStage.h"

class BattleData;

class BuffPhase {
public:
    BuffPhase(const BattleData& data, BattleStage& stage) : mData(data), mStage(stage) {}

    // Replaces the last round's effects with this one's.
    void start();
    // True once the effects that play once are over.
    bool buffUpdate(float dt);

private:
    void showImpacts(const BattleObject& fighter, bool& sideEffectShown);
    float showHit(const BattleObject& fighter, std::size_t index, float delay);

    const BattleData& mData;
    BattleStage& mStage;
    float mTimeLeft = 0;
};
