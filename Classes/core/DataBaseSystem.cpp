/*
 * Builds one table for each entry of kTableFiles and keeps them in a map until Release() destroys
 * them.
 */
#include "core/DataBaseSystem.h"

#include "core/table/TableId.h"
#include "engine/base/Log.h"

void DataBaseSystem::Initial() {
    for (const TableFile& file : kTableFiles) {
        const auto [table, added] = mTables.try_emplace(file.id, static_cast<unsigned>(file.id));
        // A table that is already registered is skipped, so loading changed files takes a
        // Release() before Initial().
        if (!added || table->second.CreateDBFromFile(file.name)) continue;
        if (const auto cut = table->second.cutShortAt()) {
            engine::reportMissing(engine::Asset::Table, engine::concat(file.name, ", cut short at line ", *cut));
        }
    }
}

void DataBaseSystem::Release() {
    mTables.clear();
}

DataBase* DataBaseSystem::GetDataBase(TableId id) {
    const auto found = mTables.find(id);
    return found == mTables.end() ? nullptr : &found->second;
}
