/*
 * Keeps one fighter's HP, MP, statuses and cooldowns through a fight. beginRound() has to run
 * before the fighter acts in a round: it drops spent statuses, notes the state, then lets each
 * status act through suffer(). Raise and Lower do nothing there; attributes() works them in afresh
 * at each call.
 */
#include "practice/fight/Combatant.h"

#include <algorithm>

namespace practice {
namespace {

bool isChance(AttributeId attribute) {
    // Relies on the order of AttributeId: Hit and whatever follows it change by points, those
    // before it by percent.
    return attribute >= AttributeId::Hit;
}

}  // namespace

Combatant::Combatant(Fighter fighter, bool attacking)
    : mFighter(std::move(fighter)), mAttacking(attacking), mHp(mFighter.attributes.hp), mMp(mFighter.attributes.mp) {}

int Combatant::healthPercent() const {
    // Widened so that HP times 100 can't overflow. It rounds down, so a living fighter with 1 of
    // 200 HP is at 0.
    return static_cast<int>(std::int64_t{mHp} * 100 / std::max(mFighter.attributes.hp, 1));
}

Attributes Combatant::attributes() const {
    Attributes values = mFighter.attributes;
    for (const Status& status : mStatuses) {
        if (status.logic != ImpactLogic::Raise && status.logic != ImpactLogic::Lower) continue;
        const int change = status.logic == ImpactLogic::Raise ? status.amount : -status.amount;
        if (isChance(status.attribute)) {
            values.add(status.attribute, change);
        } else {
            values.scale(status.attribute, std::max(100 + change, 0));
        }
    }
    return values;
}

int Combatant::loseHp(int amount) {
    if (!isAlive()) return 0;
    // A heal is a negative amount, cut at full HP: at 80 of 100, -50 becomes -20. A blow isn't
    // cut: 50 against 30 HP still returns 50.
    const int loss = std::max(amount, mHp - mFighter.attributes.hp);
    mHp = std::max(mHp - loss, 0);
    return loss;
}

int Combatant::loseMp(int amount) {
    const int loss = std::min(amount, mMp);
    mMp -= loss;
    return loss;
}

void Combatant::afflict(const Status& status) {
    std::erase_if(mStatuses, [&](const Status& earlier) { return earlier.impact == status.impact; });
    mStatuses.push_back(status);
}

bool Combatant::isReady(int skill, int round) const {
    const auto found = mReadyAt.find(skill);
    return found == mReadyAt.end() || found->second <= round;
}

cFObjectInfo Combatant::beginRound() {
    // A status with 0 rounds left has acted for the last time, but counted in attributes() until
    // now.
    std::erase_if(mStatuses, [this](const Status& status) { return status.roundsLeft == 0 || !isAlive(); });
    cFObjectInfo state;
    state.guid = mFighter.guid;
    state.hp = mHp;
    state.maxHp = mFighter.attributes.hp;
    state.mp = mMp;
    state.maxMp = mFighter.attributes.mp;
    state.attackSpeed = attributes().speed;

    // Only suffer() sets this, so a stun dealt during a round first costs its target the turn in
    // the next.
    mStunned = false;
    for (Status& status : mStatuses) {
        --status.roundsLeft;
        state.impacts.push_back(suffer(status));
    }
    // The client pairs the changes that are not 0 with the impacts by position.
    std::stable_partition(state.impacts.begin(), state.impacts.end(),
                          [](const auto& impact) { return impact.hpChange != 0; });
    return state;
}

cFObjectInfo::Impact Combatant::suffer(const Status& status) {
    cFObjectInfo::Impact shown{.impactId = status.impact};
    switch (status.logic) {
        case ImpactLogic::Damage: shown.hpChange = loseHp(status.amount); break;
        case ImpactLogic::Heal: shown.hpChange = loseHp(-status.amount); break;
        case ImpactLogic::DrainMp: shown.mpChange = loseMp(status.amount); break;
        case ImpactLogic::Stun: mStunned = true; break;
        case ImpactLogic::Raise:
        case ImpactLogic::Lower: break;
    }
    return shown;
}

}  // namespace practice
