/*
 * Turns one table source into tab-separated text: a line of column names, a line of types, then a
 * line per row. Positions come from an enumeration in the code, and one list of places drives all
 * these lines, so names, types and cells stay aligned. Values are worked out by the workbook as
 * each row is written, and a finished row goes through the game's own reader before it joins the
 * product.
 */
#include "tools/pack/tables/TableWriter.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "core/table/DBFile.h"
#include "tools/pack/tables/References.h"
#include "tools/pack/tables/Workbook.h"

namespace pack {
namespace {

// A column of the file. One that nothing reads has no source.
struct Place {
    // Points into the TableSource, which has to outlive the places.
    const SourceColumn* column = nullptr;
    int repetition = 0;
};

const Enumeration& columnsInCode(const Workbook& workbook, const TableSource& table) {
    for (const std::string& name : {table.name, table.name + "Column"}) {
        if (workbook.enumerations().contains(name)) return workbook.enumerations().at(name);
    }
    throw SourceError(table.where, "Columns.h has no enumeration for this table");
}

// The check runs both ways: an enumerator without a column stops here, a column without an
// enumerator stops below. Positions that no column claims keep a null column.
std::vector<Place> placeColumns(const TableSource& table, const Enumeration& code) {
    for (const Enumerator& wanted : code) {
        if (std::ranges::count(table.columns, wanted.name, &SourceColumn::name) == 0) {
            throw SourceError(wanted.where, fmt::format("{} has no column '{}'", table.where.file, wanted.name));
        }
    }
    std::vector<Place> places;
    for (const SourceColumn& column : table.columns) {
        const Enumerator* position = findEnumerator(code, column.name);
        if (!position) throw SourceError(column.where, fmt::format("Columns.h has no column '{}'", column.name));
        for (int repetition = 0; repetition < column.repeats; ++repetition) {
            // With a value of 5, 3 repeats and a stride of 2, the copies land at 5, 7 and 9, which
            // leaves 6 and 8 to other columns.
            const int number = position->value + repetition * column.stride;
            const auto index = static_cast<std::size_t>(number);
            places.resize(std::max(places.size(), index + 1));
            // A stride of 0 with more than one repeat also ends here, as the second copy meets the
            // first.
            if (places[index].column) throw SourceError(position->where, "two columns have this position");
            places[index] = {&column, repetition};
        }
    }
    return places;
}

std::string nameOf(const Place& place) {
    if (!place.column) return "Unused";
    // The header counts copies from 1, though repetition starts at 0.
    return place.column->repeats == 1 ? place.column->name : place.column->name + std::to_string(place.repetition + 1);
}

std::string typeOf(const Place& place) {
    const std::string type = place.column ? place.column->type : "int";
    if (type == "text" || type == "list") return "STRING";
    // Enumerated columns are INT too, because Workbook::convert has replaced their names with
    // numbers.
    return type == "real" ? "FLOAT" : "INT";
}

template <class CellOf>
std::string lineOf(const std::vector<Place>& places, CellOf cellOf) {
    std::vector<std::string> cells(places.size());
    std::ranges::transform(places, cells.begin(), cellOf);
    return fmt::format("{}\n", fmt::join(cells, "\t"));
}

void checkReadable(const std::string& header, const std::string& line, const SourceLine& where) {
    DBFile reader;
    // Reading one row at a time lets the error name the row that failed.
    reader.CreateDBFromMemory(header + line);
    if (reader.GetRecordsNum() != 1 || line.size() > DBFile::kLongestLine) {
        throw SourceError(where, "the game could not read this row");
    }
}

}  // namespace

Product writeTable(Workbook& workbook, const TableSource& table, const std::string& fileName) {
    const std::vector<Place> places = placeColumns(table, columnsInCode(workbook, table));
    const std::string header = lineOf(places, nameOf) + lineOf(places, typeOf);
    Product product{kTableFolder + fileName, table.where, header};
    std::set<std::string> keys;
    for (const SourceRow& row : table.rows) {
        const std::string line = lineOf(places, [&](const Place& place) -> std::string {
            if (!place.column) return "-1";
            std::string value = workbook.cell(table, row, place.column->name, place.repetition).text();
            // This may be the line of a default, so a bad reference is reported where it is
            // written.
            const SourceLine& where = workbook.formulaOf(table, row, place.column->name).where;
            followReference(workbook, place.column->target, value, where, product.references);
            return value;
        });
        // The newline matters for a table with a single column, which has no tab. Keys are
        // compared as final text, so two different formulas that give 12 clash.
        const std::string key = line.substr(0, line.find_first_of("\t\n"));
        if (!keys.insert(key).second) throw SourceError(row.where, fmt::format("the key {} is used twice", key));
        checkReadable(header, line, row.where);
        product.recipe += line;
    }
    return product;
}

}  // namespace pack
