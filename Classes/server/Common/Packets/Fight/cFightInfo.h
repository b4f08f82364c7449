// The fight report: who fought, and what happened in each round. It has room for the longest fight from the start,
// so reading one never allocates; a copy takes only as long as the fight is.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "server/Common/GameDefine.h"
#include "server/Common/Wire.h"

inline constexpr std::size_t kMaxFightRounds = 128;
inline constexpr std::size_t kMaxImpactHits = 4;

// An effect caused by a skill.
struct cImpactInfo {
    struct Change {
        std::array<int, kMaxImpactHits> hp{};  // one for each hit
        int mp = 0;

        void fields(Wire& wire) { wire(hp, mp); }
    };

    int firstValue = 0;  // not read by the playback; it travels twice, and the second copy stays
    int impactId = -1;
    BoundedList<X_GUID, kTeamSize> targets;
    int extraHits = 0;                      // 0 to 3 from a sound server
    std::array<Change, kTeamSize> changes;  // in the order of the targets; always six

    void fields(Wire& wire) { wire(firstValue, impactId, targets, extraHits, firstValue, changes); }
};

struct cSkillAttack {
    int skillId = -1;
    X_GUID mainTarget;
    int mpCost = 0;
    BoundedList<cImpactInfo, 4> impacts;

    void fields(Wire& wire) { wire(skillId, mainTarget, mpCost, impacts); }
};

struct cAttackInfo {
    X_GUID attacker;
    X_GUID target;  // none: the target of the first skill attack
    int kind = 0;   // 0 for a normal attack, anything else for a skill attack
    BoundedList<cSkillAttack, 6> skillAttacks;
    int hit = 0;  // 0 when the target dodged
    int critical = 0;
    int damage = 0;         // the target's HP change
    int counter = 0;        // not 0 when the target strikes back
    int counterDamage = 0;  // the attacker's HP change

    void fields(Wire& wire) {
        wire(attacker, target, kind, skillAttacks, hit, critical, damage, counter, counterDamage);
    }
};

// A fighter at the start of a round.
struct cFObjectInfo {
    struct Impact {
        int impactId = -1;
        int hpChange = 0;
        int mpChange = 0;

        void fields(Wire& wire) { wire(impactId, hpChange, mpChange); }
    };

    X_GUID guid;
    int hp = 0;
    int maxHp = 0;
    int mp = 0;
    int maxMp = 0;
    int fightDistance = 0;
    int attackSpeed = 0;
    int reserved = 0;
    BoundedList<Impact, 20> impacts;

    void fields(Wire& wire) { wire(guid, hp, maxHp, mp, maxMp, fightDistance, attackSpeed, reserved, impacts); }
};

struct cFightRoundInfo {
    BoundedList<cFObjectInfo, kTeamSize> attackers;
    BoundedList<cFObjectInfo, kTeamSize> defenders;
    BoundedList<cAttackInfo, 2 * kTeamSize> attacks;

    void fields(Wire& wire) { wire(attackers, defenders, attacks); }
};

// A fighter.
struct cFObjectData {
    X_GUID guid;
    int tableId = -1;
    int quality = 0;
    int colorId = -1;
    std::uint8_t profession = 0;
    int level = 0;
    int position = 0;  // 0 to 5 on its side from a sound server

    void fields(Wire& wire) { wire(guid, tableId, quality, colorId, profession, level, position); }
};

struct cFightInfo {
    static constexpr int kAttackersWon = 1;

    BoundedList<cFObjectData, kTeamSize> attackers;
    BoundedList<cFObjectData, kTeamSize> defenders;
    bool defendersAreHeroes = false;  // otherwise monsters
    BoundedList<cFightRoundInfo, kMaxFightRounds> rounds;
    int totalDistance = 0;  // the length of the step bar
    int result = 0;

    void fields(Wire& wire) {
        wire(attackers, defenders);
        wire.as<std::uint8_t>(defendersAreHeroes);
        wire(rounds, totalDistance, result);
    }
};
