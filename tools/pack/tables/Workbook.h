// All the tables' sources together. Like a spreadsheet it works a cell out when asked, so that a formula may use any
// other cell of any table.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "tools/pack/art/Expression.h"
#include "tools/pack/tables/Enumerations.h"
#include "tools/pack/tables/TableSource.h"

namespace pack {

class Workbook {
public:
    using Tables = std::map<std::string, TableSource, std::less<>>;

    Workbook(const std::filesystem::path& folder, Enumerations enumerations, const Studio& studio);

    const Tables& tables() const { return mTables; }
    const Enumerations& enumerations() const { return mEnumerations; }

    // In a repeated column, `repetition` is the variable n.
    Value cell(const TableSource& table, const SourceRow& row, const std::string& name, int repetition = 0);

    // Where that cell's value is written.
    const Formula& formulaOf(const TableSource& table, const SourceRow& row, const std::string& name) const;

    const TableSource& table(std::string_view name) const;
    const SourceRow* findRow(const TableSource& table, const std::string& key);

private:
    Value evaluate(const Formula& formula, const Scope& scope);
    Value convert(const SourceColumn& column, const Value& value) const;

    const Studio& mStudio;
    Enumerations mEnumerations;
    Tables mTables;
    std::map<std::string, std::map<std::string, const SourceRow*>> mRowsByKey;
    std::map<std::string, Expression> mParsed;
    int mDepth = 0;
};

}  // namespace pack
