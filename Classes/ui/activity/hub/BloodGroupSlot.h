// One of the three groups on a floor of the blood battle: its monsters, some of which may be hidden, and its award.
#pragma once

#include <array>

#include "engine/draw/Sprite.h"
#include "engine/layout/Bindings.h"
#include "engine/widget/MenuItem.h"
#include "server/Common/Packets/Stair/StairPackets.h"

class BloodGroupSlot {
public:
    // Takes the layout's members that carry this number, 1 to 3.
    void bind(engine::Bindings& layout, int number);
    void show(const StairMonsterGroup& group);

private:
    void showItemAward(int itemId);
    void showScoreAward(int awardKind);
    void showMonsters(const StairMonsterGroup& group);

    engine::RefPtr<engine::Sprite> mBattleAward;
    engine::RefPtr<engine::Sprite> mBattleJifen;
    engine::RefPtr<engine::MenuItem> mBattleEye;
    std::array<engine::RefPtr<engine::Sprite>, kTeamSize> mBattleMonster;
};
