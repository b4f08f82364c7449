// The server's own copy of the content pack's tables.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "core/table/CellValues.h"
#include "core/table/Columns.h"
#include "core/table/ConfigKey.h"
#include "core/table/DBFile.h"
#include "core/table/TableId.h"
#include "core/table/Text.h"

namespace practice {

class Tables {
public:
    // Throws std::runtime_error when a table is missing or damaged.
    explicit Tables(const std::string& resources);

    Row row(TableId table, TableIndex key) const { return mTables.at(table).GetFieldsByIndexKey(key); }
    Rows rows(TableId table) const { return mTables.at(table).rows(); }
    int config(ConfigKey key) const { return row(TableId::Config, key).integer(Config::Value); }
    // Each argument takes the place of the text's next "%s" or "%d".
    std::string text(Text id, std::initializer_list<std::string> arguments = {}) const;

private:
    std::map<TableId, DBFile> mTables;
};

// The numbers in a cell such as "1|2|3"; none for "-1".
std::vector<int> listIn(Row row, TableIndex column);

}  // namespace practice
