// Writes one table as the .tab file that the game reads, with each column where Columns.h has it.
#pragma once

#include <string>

#include "tools/pack/Product.h"

namespace pack {

class Workbook;
struct TableSource;

// Throws at a column that the code and the source disagree on, a reference to a missing row, or a line that the
// game's reader would skip.
Product writeTable(Workbook& workbook, const TableSource& table, const std::string& fileName);

}  // namespace pack
