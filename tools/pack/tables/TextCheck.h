// Holds Lang.tab to the code: every Text has a row, whose placeholders are those that its comment lists.
#pragma once

namespace pack {

class Workbook;

void checkTexts(Workbook& workbook);

}  // namespace pack
