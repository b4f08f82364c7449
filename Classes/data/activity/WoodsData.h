// The wood raid: the player's own base, the base last offered as a target, and what the last raid brought.
#pragma once

#include <memory>

#include "data/activity/SelfWoodData.h"
#include "server/Common/Packets/Wood/WoodPackets.h"

class WoodsData {
public:
    WoodsData();
    ~WoodsData();

    void HandleRobData(const cRobWoodData* record);
    void Tick(unsigned elapsed) { own.Tick(elapsed); }

    SelfWoodData own;
    cRobWoodData target;
    // Null until a target has arrived.
    Handle<ObjectHero> targetGuardian;
    int robPrize = 0;

private:
    void HandleOtherMatrixDefHeros();

    // A copy of its own, so that showing a target never changes the player's guardian of the same kind.
    std::unique_ptr<ObjectHero> mTargetGuardian;
};
