/*
 * Loads every listed table at start and stops at the first that can't be read or has a cell that
 * is no number where one belongs, naming the file and the place. Later calls only read: they fill
 * placeholders in the language texts and split cells that hold lists.
 */
#include "practice/world/Tables.h"

#include <stdexcept>

#include "core/table/NumberText.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "practice/io/SaveFile.h"

namespace practice {
namespace {

// A cell may hold any bytes, which a terminal would take as orders; the message shows the start of it, in printable
// characters.
std::string quotable(std::string_view cell) {
    constexpr std::size_t kLongestShown = 40;
    const std::string repaired = engine::utf8::repaired(cell);
    std::string shown;
    std::string_view rest = repaired;
    // Counts characters, not bytes, so the cut never falls inside a UTF-8 sequence.
    for (std::size_t count = 0; !rest.empty() && count < kLongestShown; ++count) {
        const std::string_view from = rest;
        const char32_t code = engine::utf8::take(rest);
        const bool control = code < ' ' || code == 0x7F || (code >= 0x80 && code < 0xA0);
        shown += control ? std::string(1, static_cast<char>(engine::utf8::kSubstitute))
                         : std::string(from.substr(0, from.size() - rest.size()));
    }
    return rest.empty() ? shown : shown + "...";
}

}  // namespace

Tables::Tables(const std::string& resources) {
    for (const TableFile& file : kTableFiles) {
        const std::string path = engine::concat(resources, "/phone/config/", file.name);
        const auto bytes = readFile(path);
        DBFile& table = mTables[file.id];
        // The game reads such a cell as the number that its text begins with; the server would save what came of it.
        std::optional<DBFile::OddNumber> odd;
        const auto onOddNumber = [&](const DBFile::OddNumber& cell) {
            // Only the first odd cell is kept, as the message names just one.
            if (!odd) odd = cell;
        };
        if (!bytes || !table.CreateDBFromMemory(*bytes, {}, onOddNumber)) {
            const auto cut = table.cutShortAt();
            throw std::runtime_error("can't read the table " + path +
                                     (cut ? engine::concat(": it is cut short at line ", *cut) : ""));
        }
        if (odd) {
            throw std::runtime_error(engine::concat("can't read the table ", path, ": line ", odd->line, ", column ",
                                                    odd->column, " holds \"", quotable(odd->text),
                                                    "\", which is no number of its column's type"));
        }
    }
}

std::string Tables::text(Text id, std::initializer_list<std::string> arguments) const {
    std::string result = row(TableId::Lang, id).text(Lang::Text);
    std::size_t place = 0;
    for (const std::string& argument : arguments) {
        // npos is the largest value, so the minimum is the nearer placeholder, or npos when
        // neither kind is left.
        place = std::min(result.find("%s", place), result.find("%d", place));
        if (place == std::string::npos) break;
        result.replace(place, 2, argument);
        // Moves past the inserted text, so a placeholder inside an argument stays as it is: "%s
        // x%d" with "5%d" and "7" becomes "5%d x7".
        place += argument.size();
    }
    return result;
}

std::vector<int> listIn(Row row, TableIndex column) {
    std::string_view rest = row.text(column);
    std::vector<int> numbers;
    if (rest == kNoValue) return numbers;
    while (!rest.empty()) {
        numbers.push_back(leadingInteger(rest));
        const std::size_t bar = rest.find('|');
        // Dropping the bar along with its number means that "7|8|" gives 7 and 8 and nothing for
        // the end.
        rest.remove_prefix(bar == std::string_view::npos ? rest.size() : bar + 1);
    }
    return numbers;
}

}  // namespace practice
