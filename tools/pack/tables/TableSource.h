// A .table file as it is written: columns, then rows whose cells may hold {formulas}. docs/content.md has the format.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/pack/Source.h"

namespace pack {

struct Formula {
    SourceLine where;
    std::string text;
};

using Formulas = std::map<std::string, Formula, std::less<>>;

struct SourceColumn {
    SourceLine where;
    std::string name;
    std::string type;    // int, real, text, list, or an enumeration
    std::string target;  // What its cells refer to, if anything.
    int repeats = 1;
    int stride = 0;
};

struct SourceRow {
    SourceLine where;
    Formulas cells;
};

struct TableSource {
    SourceLine where;
    std::string name;
    // The first is the key.
    std::vector<SourceColumn> columns;
    // For the cells that a row leaves out.
    Formulas defaults;
    // With the loops unrolled.
    std::vector<SourceRow> rows;
};

TableSource readTableSource(const std::filesystem::path& file);

}  // namespace pack
