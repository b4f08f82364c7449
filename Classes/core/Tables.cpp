/*
 * Looks up the table through the DataBaseSystem singleton at each call, so no table pointer is
 * kept here across a reload.
 */
#include "core/Tables.h"

#include "core/DataBaseSystem.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"

namespace {

const DataBase* findTable(TableId id) {
    auto* tables = DataBaseSystem::GetSingleton();
    return tables ? tables->GetDataBase(id) : nullptr;
}

}  // namespace

Row findRow(TableId table, TableIndex key) {
    const DataBase* found = findTable(table);
    return found ? found->GetFieldsByIndexKey(key) : Row();
}

Rows rowsOf(TableId table) {
    const DataBase* found = findTable(table);
    return found ? found->rows() : Rows();
}

int configValue(ConfigKey key, int fallback) {
    // An existing row decides the value even if that is 0; the fallback is for a missing row only.
    const Row row = findRow(TableId::Config, key);
    return row ? row.integer(Config::Value) : fallback;
}
