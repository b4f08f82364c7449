// What a cell refers to: a row of another table, which is checked at once, or files that the pack has to hold.
#pragma once

#include <string>
#include <vector>

#include "tools/pack/Product.h"

namespace pack {

class Workbook;

// `target` is a table's name, or one of item, picture, portrait, sheet and sound. "-1" refers to nothing.
void followReference(Workbook& workbook, const std::string& target, const std::string& value, const SourceLine& where,
                     std::vector<Reference>& files);

}  // namespace pack
