/*
 * Shows the whole round's impacts in one go from start(), with delays handed to the stage, and
 * leaves buffUpdate() only a countdown. Its length comes from the fighter whose play-once hits end
 * last, as the fighters' hits run side by side.
 */
#include "battle/playback/BuffPhase.h"

#include <algorithm>

#include "battle/BattleData.h"

void BuffPhase::start() {
    mTimeLeft = 0;
    mStage.clearImpactEffects();
    for (const BattleSide side : {BattleSide::Attack, BattleSide::Defence}) {
        bool sideEffectShown = false;
        for (const BattleObject* fighter : mData.getFighters(side)) showImpacts(*fighter, sideEffectShown);
    }
}

bool BuffPhase::buffUpdate(float dt) {
    mTimeLeft -= dt;
    return mTimeLeft < 0;
}

void BuffPhase::showImpacts(const BattleObject& fighter, bool& sideEffectShown) {
    constexpr auto kCause = BattleStage::StatusCause::NewRound;
    float delay = 0;
    for (std::size_t index = 0; index < fighter.GetImpact().size(); ++index) {
        const Impact& impact = fighter.GetImpact()[index];
        const bool wholeSide = impact.GetType() == ImpactType::WholeSide;
        // Once a side has shown a whole-side effect, its later whole-side impacts are passed over
        // completely, hits and numbers included.
        if (wholeSide && sideEffectShown) continue;

        if (namesSomething(impact.GetEffect())) {
            wholeSide ? mStage.showSideStatus(impact, fighter.GetSide(), kCause)
                      : mStage.showStatus(impact, fighter, kCause);
            sideEffectShown |= wholeSide;
        }
        if (namesSomething(impact.GetHitEffect())) {
            // A fighter's hits follow one another: 0.5 and 0.3 seconds start at 0 and 0.5 and end
            // at 0.8. A hit that does not play once still pushes back the later ones, but adds no
            // wait of its own.
            delay += showHit(fighter, index, delay);
            if (impact.isPlayOnce()) mTimeLeft = std::max(mTimeLeft, delay);
        }
    }
}

float BuffPhase::showHit(const BattleObject& fighter, std::size_t index, float delay) {
    const float duration = mStage.showImpactHit(fighter.GetImpact()[index], fighter, delay);
    // The lists run parallel to the impacts but may be shorter.
    if (index < fighter.GetImpactHurt().size()) mStage.bloodTips(fighter, fighter.GetImpactHurt()[index], delay);
    if (index < fighter.GetMagicDelta().size()) mStage.magicTips(fighter, fighter.GetMagicDelta()[index], delay);
    return duration;
}
