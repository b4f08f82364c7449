// The wire record of a hero.
#pragma once

#include <array>

#include "server/Common/GameDefine.h"
#include "server/Common/Wire.h"

using HeroSkillIds = BoundedList<int, kMaxHeroSkills>;
using HeroEquipGuids = std::array<X_GUID, kHeroEquipSlots>;

// The complete state of a hero, sent when it enters a container. Later changes to single values go
// through `GCHeroDetailAttrPacket`, which has its own order: there `colorId` comes last, here it
// precedes `status`.
struct HeroAttrData {
    X_GUID guid;
    X_GUID owner;  // not read by the client
    int tableId = -1;
    int level = 0;
    int experience = 0;
    int growRate = 0;
    int bearPoints = 0;
    int quality = 0;
    int colorId = 0;
    int status = 0;
    int physicAttack = 0;
    int magicAttack = 0;
    int physicDefence = 0;
    int magicDefence = 0;
    int hp = 0;
    int maxHp = 0;
    int mp = 0;
    int maxMp = 0;
    int hit = 0;
    int dodge = 0;
    HeroSkillIds skills;
    // A fixed array, so each slot travels even when empty, and the index is the equipment slot.
    HeroEquipGuids equipment;

    void fields(Wire& wire) {
        wire(guid, owner, tableId, level, experience, growRate, bearPoints, quality, colorId, status);
        wire(physicAttack, magicAttack, physicDefence, magicDefence, hp, maxHp, mp, maxMp, hit, dodge);
        wire(skills, equipment);
    }
};
