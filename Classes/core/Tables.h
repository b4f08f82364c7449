// The short way to read the game's tables. Rows stay valid until a resource update rebuilds the tables; while there
// are no tables at all, every row is missing.
#pragma once

#include "core/table/Row.h"

enum class TableId : int;
enum class ConfigKey : int;

Row findRow(TableId table, TableIndex key);
Rows rowsOf(TableId table);

// A constant of config.tab, or the fallback when its row is missing.
int configValue(ConfigKey key, int fallback = 0);
