// A fighter during a fight: what is left of its HP and MP, the impacts that lie on it, and its skills' cooldowns.
#pragma once

#include <map>
#include <vector>

#include "practice/fight/Fighter.h"
#include "server/Common/Packets/Fight/cFightInfo.h"

namespace practice {

class Combatant {
public:
    // An impact that stays for some rounds. For damage and healing, the amount is the HP of each round.
    struct Status {
        int impact = -1;
        ImpactLogic logic = ImpactLogic::Damage;
        AttributeId attribute = AttributeId::Attack;
        int amount = 0;
        int roundsLeft = 0;
    };

    Combatant(Fighter fighter, bool attacking);

    const Fighter& fighter() const { return mFighter; }
    bool isAttacking() const { return mAttacking; }
    bool isAlive() const { return mHp > 0; }
    bool isStunned() const { return mStunned; }
    int mp() const { return mMp; }
    int healthPercent() const;
    // As its statuses leave them.
    Attributes attributes() const;

    // These answer with the loss to show; a gain is a negative loss.
    int loseHp(int amount);
    int loseMp(int amount);

    // Takes the place of an earlier status of the same impact.
    void afflict(const Status& status);

    bool isReady(int skill, int round) const;
    void rest(int skill, int untilRound) { mReadyAt[skill] = untilRound; }

    // Lets the statuses act, and answers with the state from before they did.
    cFObjectInfo beginRound();

private:
    cFObjectInfo::Impact suffer(const Status& status);

    Fighter mFighter;
    bool mAttacking;
    int mHp;
    int mMp;
    bool mStunned = false;
    std::vector<Status> mStatuses;
    std::map<int, int> mReadyAt;
};

}  // namespace practice
