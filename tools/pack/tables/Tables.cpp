/*
 * Builds one workbook from the sources and the code's enumerations, then writes a product for each
 * enumerator of TableId, in that order. The texts are checked last against the same workbook, so
 * the step yields products only if every table and text passes.
 */
#include "tools/pack/tables/Tables.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/table/TableId.h"
#include "tools/pack/tables/TableWriter.h"
#include "tools/pack/tables/TextCheck.h"
#include "tools/pack/tables/Workbook.h"

namespace pack {

Products planTables(const std::filesystem::path& folder, const std::filesystem::path& code, const Studio& studio) {
    const std::filesystem::path headers = code / "core/table";
    Workbook workbook(folder,
                      readEnumerations({headers / "TableId.h", headers / "Columns.h", headers / "CellValues.h",
                                        headers / "ConfigKey.h", headers / "Text.h"}),
                      studio);
    Products products;
    for (const Enumerator& table : workbook.enumerations().at("TableId")) {
        // Checked before workbook.table(), so that the error points at the enumerator.
        if (!workbook.tables().contains(table.name)) {
            throw SourceError(table.where, fmt::format("there is no {}.table in {}", table.name, folder.string()));
        }
        // Matched by number, not by name, so the .tab may be named differently from its source.
        const auto file = std::ranges::find(kTableFiles, static_cast<TableId>(table.value), &TableFile::id);
        if (file == kTableFiles.end()) throw SourceError(table.where, "kTableFiles does not list this table");
        products.push_back(writeTable(workbook, workbook.table(table.name), std::string(file->name)));
    }
    checkTexts(workbook);
    return products;
}

}  // namespace pack
