// Where the fighters stand, the attack side below and the defence above, and what is drawn in front of what.
#pragma once

#include "battle/BattleObject.h"
#include "framework/Compose.h"

namespace field {

inline constexpr int kCasterZ = 1;
// It overlaps the corner of a card.
inline constexpr int kSkipButtonZ = 2;
inline constexpr int kEffectZ = 5;
inline constexpr int kTipZ = 10;
inline constexpr int kRoundLabelZ = 20;

inline float bodyScale() {
    return 0.4f * widthScale();
}

// Positions 0 to 2 are the front row, from the left.
inline engine::Point slotOf(const BattleObject& fighter) {
    constexpr int kColumns = 3;
    const float across = 0.2f + 0.3f * static_cast<float>(fighter.GetPosition() % kColumns);
    const bool front = fighter.GetPosition() < kColumns;
    if (fighter.isAttackSide()) return windowAt(across, front ? 0.32f : 0.12f);
    return windowAt(across, front ? 0.69f : 0.89f);
}

inline engine::Point centreOf(BattleSide side) {
    return windowAt(0.5f, side == BattleSide::Attack ? 0.22f : 0.79f);
}

// Across the step bar from the target, in line with its column.
inline engine::Point columnSpotOf(const BattleObject& target) {
    return {slotOf(target).x, windowAt(0, target.isAttackSide() ? 0.6f : 0.4f).y};
}

inline engine::Point spotBefore(const BattleObject& target, const BattleObject& attacker) {
    return slotOf(target) + windowAt(0, slotOf(attacker).y > slotOf(target).y ? 0.1f : -0.1f);
}

}  // namespace field
