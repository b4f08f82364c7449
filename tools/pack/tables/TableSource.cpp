/*
 * Parses a table's text source into columns, default formulas and rows. The Reader handles one
 * statement at a time and holds back everything that belongs to a 'rows' block until the block
 * ends. Only then are the block's shared formulas and loops applied and the finished rows added to
 * the table. The next 'rows' line ends a block, and so does the end of the file.
 */
#include "tools/pack/tables/TableSource.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include <fmt/format.h>

namespace pack {
namespace {

struct Loop {
    std::string name;
    // Both ends are included; a first value above the last gives no rows.
    int first;
    int last;
};

// A 'rows' line and what follows it.
struct Block {
    SourceLine where;
    std::vector<std::string> names;
    // Formulas from 'let' lines inside the block, for the rows that do not set the name
    // themselves.
    Formulas shared = {};
    std::vector<Loop> loops = {};
    std::vector<SourceRow> rows = {};
};

// The words before an '=', and the text after it.
struct Declaration {
    std::vector<std::string> words;
    std::optional<Formula> formula;
};

Declaration splitDeclaration(const Statement& statement) {
    const auto& words = statement.words;
    // The sign has to stand as a word of its own to be found here.
    const auto equals = std::ranges::find(words, "=");
    if (equals == words.end()) return {words, std::nullopt};
    return {{words.begin(), equals}, Formula{statement.where, fmt::to_string(fmt::join(equals + 1, words.end(), " "))}};
}

int wholeNumber(const Statement& statement, std::size_t word) {
    const auto number = parseNumber(statement.words[word]);
    if (!number) throw SourceError(statement.where, fmt::format("'{}' is not a number", statement.words[word]));
    return static_cast<int>(*number);
}

class Reader {
public:
    explicit Reader(TableSource& table) : mTable(table) {}

    // Keywords are tested before anything is taken for a row, so a row cannot begin with one of
    // them. 'for' counts as a keyword only inside a block.
    void read(const Statement& statement) {
        const std::string& keyword = statement.words.front();
        if (keyword == "column") return column(statement);
        if (keyword == "repeat") return repeat(statement);
        if (keyword == "let") return let(statement);
        if (keyword == "rows") return rows(statement);
        if (!mBlock) throw SourceError(statement.where, "expected 'column', 'repeat', 'let' or 'rows'");
        if (keyword == "for") return loop(statement);
        row(statement);
    }

    void endBlock() {
        if (!mBlock) return;
        // A bare 'rows' line names no cells and stands for one empty row, which the loops and
        // shared formulas fill.
        if (mBlock->names.empty()) mBlock->rows.push_back({mBlock->where, {}});
        for (SourceRow& written : mBlock->rows) {
            // insert leaves existing entries alone, so a row's own cell wins over the block's
            // 'let'. As this waits for the end of the block, a 'let' or 'for' also reaches the
            // rows written above it.
            written.cells.insert(mBlock->shared.begin(), mBlock->shared.end());
            unroll(written, 0);
        }
        mBlock.reset();
    }

private:
    void column(const Statement& statement) {
        const auto [words, formula] = splitDeclaration(statement);
        if (words.size() < 3 || words.size() > 4) {
            throw SourceError(statement.where, "expected 'column NAME TYPE [TARGET] [= DEFAULT]'");
        }
        if (isColumn(words[1])) throw SourceError(statement.where, fmt::format("'{}' is declared twice", words[1]));
        const std::string target = words.size() == 4 ? words[3] : "";
        // A column takes the repeat count and stride in force at this point; a 'repeat' line
        // therefore affects the columns below it, up to the next one.
        mTable.columns.push_back({statement.where, words[1], words[2], target, mRepeats, mStride});
        if (formula) mTable.defaults[words[1]] = *formula;
    }

    void repeat(const Statement& statement) {
        if (statement.words.size() != 3) throw SourceError(statement.where, "expected 'repeat COUNT STRIDE'");
        mRepeats = wholeNumber(statement, 1);
        mStride = wholeNumber(statement, 2);
    }

    void let(const Statement& statement) {
        const auto [words, formula] = splitDeclaration(statement);
        if (words.size() != 2 || !formula) throw SourceError(statement.where, "expected 'let NAME = VALUE'");
        // For a column's name this needs the column to be declared already, so columns come before
        // the lines that use them.
        checkName(words[1], statement.where);
        (mBlock ? mBlock->shared : mTable.defaults)[words[1]] = *formula;
    }

    void rows(const Statement& statement) {
        // The block before has to be written out first, since the next line replaces it.
        endBlock();
        mBlock = Block{statement.where, {statement.words.begin() + 1, statement.words.end()}};
        for (const std::string& name : mBlock->names) checkName(name, statement.where);
    }

    void loop(const Statement& statement) {
        if (statement.words.size() != 4) throw SourceError(statement.where, "expected 'for NAME FIRST LAST'");
        checkName(statement.words[1], statement.where);
        // The first loop is the outermost one and changes slowest.
        mBlock->loops.push_back({statement.words[1], wholeNumber(statement, 2), wholeNumber(statement, 3)});
    }

    void row(const Statement& statement) {
        const auto& [where, words] = statement;
        if (words.size() != mBlock->names.size()) {
            throw SourceError(where, fmt::format("{} cells where {} are named", words.size(), mBlock->names.size()));
        }
        SourceRow written{where, {}};
        for (std::size_t i = 0; i < words.size(); ++i) {
            // A dash leaves the cell out instead of storing it, so that a 'let' of the block can
            // supply the value.
            if (words[i] != "-") written.cells[mBlock->names[i]] = {where, words[i]};
        }
        mBlock->rows.push_back(std::move(written));
    }

    // Runs the loops by recursion, one level for each. With a from 1 to 2 and b from 1 to 3 it
    // adds six rows: (1,1), (1,2), (1,3), (2,1) and so on. The same row is reused throughout,
    // which works because each finished one is copied into the table.
    void unroll(SourceRow& written, std::size_t depth) {
        if (depth == mBlock->loops.size()) return mTable.rows.push_back(written);
        const Loop& range = mBlock->loops[depth];
        for (int value = range.first; value <= range.last; ++value) {
            // Assigned rather than inserted, so the loop's value replaces a cell or shared formula
            // of the same name.
            written.cells[range.name] = {written.where, std::to_string(value)};
            unroll(written, depth + 1);
        }
    }

    bool isColumn(const std::string& name) const {
        return std::ranges::count(mTable.columns, name, &SourceColumn::name) > 0;
    }

    // Helpers begin in lower case, so that a misspelt column cannot pass for one.
    void checkName(const std::string& name, const SourceLine& where) const {
        if (name.empty() || (!std::islower(static_cast<unsigned char>(name[0])) && !isColumn(name))) {
            throw SourceError(where, fmt::format("there is no column '{}'", name));
        }
    }

    TableSource& mTable;
    // Empty until the first 'rows' line, and again after endBlock, which makes a second call to it
    // harmless.
    std::optional<Block> mBlock;
    // Without a 'repeat' line a column occurs once.
    int mRepeats = 1;
    int mStride = 0;
};

}  // namespace

TableSource readTableSource(const std::filesystem::path& file) {
    TableSource table{{file.string()}, file.stem().string(), {}, {}, {}};
    Reader reader(table);
    for (const Statement& statement : readStatements(file)) reader.read(statement);
    // No further 'rows' line follows to end the last block, so its rows would be lost without this
    // call.
    reader.endBlock();
    if (table.columns.empty()) throw SourceError(table.where, "a table needs a key column");
    return table;
}

}  // namespace pack
