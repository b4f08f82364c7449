/*
 * Stores the base offered as a raid target and dresses up a private hero as its guardian, from the
 * row of the target's level.
 */
#include "data/activity/WoodsData.h"

#include "core/Tables.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "data/object/ObjectHero.h"

// Defined here, where ObjectHero is complete, because the unique_ptr must be able to delete it.
WoodsData::WoodsData() = default;
WoodsData::~WoodsData() = default;

void WoodsData::HandleRobData(const cRobWoodData* record) {
    if (!record) return;
    target = *record;
    HandleOtherMatrixDefHeros();
}

void WoodsData::HandleOtherMatrixDefHeros() {
    const Row row = findRow(TableId::Wood, target.level);
    if (!row) return;
    // Made once and then changed for each new target.
    if (!mTargetGuardian) mTargetGuardian = std::make_unique<ObjectHero>(kNoGuid);
    SelfWoodData::setUpGuardian(*mTargetGuardian, row.integer(Wood::Guardian), target.level);
    targetGuardian = mTargetGuardian.get();
}
