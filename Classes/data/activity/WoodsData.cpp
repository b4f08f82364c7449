#include "data/activity/WoodsData.h"

#include "core/Tables.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "data/object/ObjectHero.h"

void WoodsData::HandleRobData(const cRobWoodData* record) {
    if (!record) return;
    target = *record;
    HandleOtherMatrixDefHeros();
}

void WoodsData::HandleOtherMatrixDefHeros() {
    const Row row = findRow(TableId::Wood, target.level);
    if (row) targetGuardian = SelfWoodData::prepareGuardian(row.integer(Wood::Guardian), target.level);
}
