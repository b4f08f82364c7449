/*
 * Compares the placeholders in each text's evaluated cell with those in its enumerator's comment,
 * and stops at the first difference.
 */
#include "tools/pack/tables/TextCheck.h"

#include <fmt/core.h>

#include "tools/pack/tables/Workbook.h"

namespace pack {
namespace {

// "%d of %s, 5%%" gives "%d%s".
std::string placeholdersOf(std::string_view text) {
    std::string placeholders;
    // Stepping over two characters takes %% as a pair. In "5%%d" a step of one would find a false
    // %d at the second percent sign.
    for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 2)) {
        if (text.substr(at, 2) != "%%") placeholders += text.substr(at, 2);
    }
    return placeholders;
}

}  // namespace

void checkTexts(Workbook& workbook) {
    const TableSource& lang = workbook.table("Lang");
    for (const Enumerator& text : workbook.enumerations().at("Text")) {
        const SourceRow* row = workbook.findRow(lang, std::to_string(text.value));
        if (!row) throw SourceError(text.where, fmt::format("{} has no row for {}", lang.where.file, text.name));
        const std::string written = placeholdersOf(workbook.cell(lang, *row, "Text").text());
        const std::string passed = placeholdersOf(text.comment);
        // Order counts as well: %s%d does not match %d%s.
        if (written != passed) {
            throw SourceError(row->where, fmt::format("the placeholders are '{}', but {} lists '{}'", written,
                                                      text.where.toString(), passed));
        }
    }
}

}  // namespace pack
