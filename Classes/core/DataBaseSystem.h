// Opens all of the game's tables and hands them out by id. core/Tables.h has the shorthands for reading them.
#pragma once

#include <map>

#include "core/DataBase.h"
#include "core/Singleton.h"

enum class TableId : int;

class DataBaseSystem : public Singleton<DataBaseSystem> {
public:
    // A table whose file is missing or damaged is registered all the same, empty or partly loaded. One that is cut
    // short is reported, with the line.
    void Initial();
    void Release();

    // Null for an id that names no table.
    DataBase* GetDataBase(TableId id);

private:
    std::map<TableId, DataBase> mTables;
};
