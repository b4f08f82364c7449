/*
 * Loads every table source, then works cells out on demand. A cell's formula comes from its row or
 * the defaults, evaluate() fills in the braces, and convert() fits the result to the column's
 * type. Formulas reach other cells through callbacks that lead back into cell(), so evaluation is
 * recursive and bounded by a shared depth count. Parsed expressions and row indexes are kept for
 * reuse; cell values are worked out anew each time.
 */
#include "tools/pack/tables/Workbook.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/core.h>

namespace pack {
namespace {

constexpr int kDeepestFormula = 40;

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. The test is negated so that NaN, which
// fails every comparison, is refused too.
Value rounded(const Value& value) {
    const double number = std::round(value.number());
    if (!(std::abs(number) <= std::numeric_limits<int>::max())) throw std::runtime_error("the number is too large");
    return number;
}

}  // namespace

Workbook::Workbook(const std::filesystem::path& folder, Enumerations enumerations, const Studio& studio)
    : mStudio(studio), mEnumerations(std::move(enumerations)) {
    for (const std::filesystem::path& file : findFiles(folder, ".table")) {
        // The file's stem is the table's name, so it must be unique among the files found. Tables
        // are not changed after this loop, which lets mRowsByKey keep pointers to their rows.
        if (!mTables.emplace(file.stem().string(), readTableSource(file)).second) {
            throw SourceError({file.string()}, "another table has this name");
        }
    }
}

const TableSource& Workbook::table(std::string_view name) const {
    const auto found = mTables.find(name);
    if (found == mTables.end()) throw std::runtime_error(fmt::format("there is no table '{}'", name));
    return found->second;
}

const Formula& Workbook::formulaOf(const TableSource& source, const SourceRow& row, const std::string& name) const {
    // The row's own cell wins over the default.
    for (const Formulas* formulas : {&row.cells, &source.defaults}) {
        if (const auto found = formulas->find(name); found != formulas->end()) return found->second;
    }
    throw SourceError(row.where, fmt::format("this row has no '{}'", name));
}

const SourceRow* Workbook::findRow(const TableSource& source, const std::string& key) {
    if (!mRowsByKey.contains(source.name)) {
        // Filled locally and stored when complete, because cell() may come back to findRow() for
        // this same table while keys are being worked out.
        std::map<std::string, const SourceRow*> index;
        for (const SourceRow& row : source.rows) {
            // Keys are the converted values, so an enumerated key is found by its number and not
            // its name. If two rows share a key, emplace keeps the first.
            index.emplace(cell(source, row, source.columns.front().name).text(), &row);
        }
        mRowsByKey[source.name] = std::move(index);
    }
    const auto& index = mRowsByKey[source.name];
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

Value Workbook::cell(const TableSource& source, const SourceRow& row, const std::string& name, int repetition) {
    Scope scope{mStudio, {{"n", repetition}}};
    // Cells of the same row see the same n, whereas a lookup in another row below starts at
    // repetition 0.
    scope.otherVariable = [&](const std::string& other) { return cell(source, row, other, repetition); };
    scope.lookUp = [this](const std::string& tableName, const Value& key, const std::string& column) {
        const TableSource& other = table(tableName);
        const SourceRow* found = findRow(other, key.text());
        // Without a column the formula only asks whether the row exists, so a missing row is an
        // answer here and an error below.
        if (column.empty()) return Value(found != nullptr);
        if (!found) throw std::runtime_error(fmt::format("{} has no row {}", tableName, key.text()));
        return cell(other, *found, column);
    };

    const Formula& formula = formulaOf(source, row, name);
    // Counts nested calls across all tables. A chain of 40 cells passes and the 41st throws, which
    // stops a circular formula before it exhausts the stack.
    if (++mDepth > kDeepestFormula) throw SourceError(formula.where, fmt::format("'{}' depends on itself", name));
    try {
        const Value value = evaluate(formula, scope);
        --mDepth;
        const auto column = std::ranges::find(source.columns, name, &SourceColumn::name);
        // A name that is not among the columns has no type, so its value stays as evaluated.
        return column == source.columns.end() ? value : convert(*column, value);
    } catch (const SourceError&) {
        // Already carries its own line; wrapping it again at each outer cell would bury the place.
        throw;
    } catch (const std::runtime_error& error) {
        // A default is written on another line than the row, so the message adds which row was
        // being worked out.
        const bool inRow = formula.where.line == row.where.line;
        const std::string forRow = inRow ? "" : fmt::format(" (for the row at line {})", row.where.line);
        throw SourceError(formula.where, fmt::format("{}: {}{}", name, error.what(), forRow));
    }
}

Value Workbook::evaluate(const Formula& formula, const Scope& scope) {
    std::string result;
    std::string_view rest = formula.text;
    for (std::size_t open; (open = rest.find('{')) != std::string_view::npos;) {
        const std::size_t close = rest.find('}', open);
        if (close == std::string_view::npos) throw std::runtime_error("a brace is not closed");
        const std::string text(rest.substr(open + 1, close - open - 1));
        // This reference has to survive the call below, which may add entries to mParsed through
        // other cells. A std::map keeps it valid.
        Expression& expression = mParsed[text];
        if (!expression) expression = parseExpression(text);
        result += rest.substr(0, open);
        result += expression(scope).text();
        rest.remove_prefix(close + 1);
    }
    // The result is always text, "a{x}b" being a, the value of x, then b. convert() makes numbers
    // of it again.
    return result += rest;
}

Value Workbook::convert(const SourceColumn& column, const Value& value) const {
    if (column.type == "text") return value;
    if (column.type == "int") return rounded(value);
    if (column.type == "real") return value.number();
    if (column.type == "list") {
        // Run only for the error it may throw; the list itself stays as written.
        for (const std::string& entry : split(value.text(), '|')) rounded(entry);
        return value;
    }
    const auto enumeration = mEnumerations.find(column.type);
    if (enumeration == mEnumerations.end()) {
        throw SourceError(column.where, fmt::format("there is no type '{}'", column.type));
    }
    // Stands for no enumerator, and is the one number accepted in place of a name unless an
    // enumerator is so called.
    if (value.text() == "-1") return value;
    const Enumerator* enumerator = findEnumerator(enumeration->second, value.text());
    if (!enumerator) throw std::runtime_error(fmt::format("there is no {}::{}", column.type, value.text()));
    return enumerator->value;
}

}  // namespace pack
