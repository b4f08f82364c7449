/*
 * Turns the bytes of a tab-separated table into typed columns, cells of 32 bits in one flat array
 * and a pool of distinct texts, then finds rows by key or by position. Loading runs in one pass:
 * the line reader feeds the cell splitter, each kept row is encoded, and the key index is built
 * last because it reads the finished cells. While loading, cells and pool entries are views into
 * the caller's bytes, which must stay alive until the load returns; afterwards the table holds
 * copies.
 */
#include "core/table/DBFile.h"

#include <bit>
#include <charconv>
#include <cstdint>

#include "core/table/NumberText.h"

namespace {

using FIELD_TYPE = DBFile::FIELD_TYPE;

// Hands out the lines that are not empty, up to the end of the data or its first NUL.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : mRest(bytes.substr(0, bytes.find('\0'))) {}

    std::optional<std::string_view> next() {
        if (mRest.empty()) return std::nullopt;
        // Cutting by length comes before looking for a line ending, so a line of 10,300 bytes is
        // handed out as 10,239 and then 61. No ending lies between the two, so both carry the same
        // number.
        std::string_view line = mRest.substr(0, DBFile::kLongestLine);
        line = line.substr(0, line.find('\n'));
        line = line.substr(0, line.find('\r'));
        mRest.remove_prefix(line.size());
        mNumber = mNextNumber;
        // Taken before the line endings are stripped, so a last line that has its ending does not
        // count as running to the end.
        mEndsTheData = mRest.empty();
        for (; mRest.starts_with('\n') || mRest.starts_with('\r'); mRest.remove_prefix(1)) {
            // The pair "\r\n" counts as one line: nothing is added at its '\r', one at its '\n'.
            // Blank lines are swallowed here but still counted, which keeps the numbers as an
            // editor shows them.
            if (!mRest.starts_with("\r\n")) ++mNextNumber;
        }
        return line;
    }

    int number() const { return mNumber; }
    // Whether the line last handed out ran to the end of the data without a line ending. A line cut for its length
    // goes on in the next.
    bool endsTheData() const { return mEndsTheData; }

private:
    std::string_view mRest;
    int mNumber = 0;
    bool mEndsTheData = false;
    int mNextNumber = 1;
};

// Gives each distinct text one place, the empty text the first. The texts must outlive it.
class PoolBuilder {
public:
    std::uint32_t placeOf(std::string_view text) {
        if (text.empty()) return 0;
        // The size is read before the push, so it is the place that a new text is about to take;
        // the first text that is not empty gets 1.
        const auto [entry, added] = mPlaces.try_emplace(text, static_cast<std::uint32_t>(mTexts.size()));
        if (added) mTexts.push_back(text);
        return entry->second;
    }

    std::vector<std::string> build() const { return {mTexts.begin(), mTexts.end()}; }

private:
    std::vector<std::string_view> mTexts{""};
    std::unordered_map<std::string_view, std::uint32_t> mPlaces;
};

// Always yields one cell more than there are tabs, so an empty line gives one empty cell and
// callers may use front().
void splitCells(std::string_view line, std::vector<std::string_view>& cells) {
    cells.clear();
    const char* start = line.data();
    for (const char& byte : line) {
        if (byte != '\t') continue;
        cells.emplace_back(start, &byte);
        start = &byte + 1;
    }
    cells.emplace_back(start, line.data() + line.size());
}

FIELD_TYPE typeNamed(std::string_view word) {
    if (word == "INT") return FIELD_TYPE::Int;
    if (word == "FLOAT") return FIELD_TYPE::Float;
    if (word == "UINT64") return FIELD_TYPE::UInt64;
    if (word == "UINT") return FIELD_TYPE::UInt;
    // UINT64 and unknown words end up as text, kept in the pool.
    return FIELD_TYPE::String;
}

// The whole text, and nothing but it, is a number of this type.
template <class Number>
bool isNumberText(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Trailing characters, an empty cell and a number out of range all fail, as does "-1" for an
    // unsigned type.
    return error == std::errc() && stop == end;
}

// A real number out of the range of a float is not one.
bool isNumberOf(FIELD_TYPE type, std::string_view text) {
    if (type == FIELD_TYPE::Int) return isNumberText<std::int32_t>(text);
    if (type == FIELD_TYPE::UInt) return isNumberText<std::uint32_t>(text);
    if (type == FIELD_TYPE::Float) return isNumberText<float>(text);
    return true;
}

std::uint32_t encodeCell(FIELD_TYPE type, std::string_view text, PoolBuilder& pool) {
    if (DBFile::isWholeNumber(type)) return static_cast<std::uint32_t>(leadingInteger(text));
    if (type == FIELD_TYPE::Float) return std::bit_cast<std::uint32_t>(leadingReal(text));
    return pool.placeOf(text);
}

}  // namespace

void DBFile::Reset(unsigned id) {
    *this = DBFile(id);
}

bool DBFile::CreateDBFromMemory(std::string_view bytes, const SkipListener& onSkipped,
                                const OddNumberListener& onOddNumber) {
    Reset(mId);
    LineReader lines(bytes);
    const auto names = lines.next();
    const auto types = lines.next();
    if (!names || !types) return false;

    std::vector<std::string_view> cells;
    splitCells(*names, cells);
    const std::size_t nameCount = cells.size();
    splitCells(*types, cells);
    for (const std::string_view word : cells) mTypes.push_back(typeNamed(word));
    // The names serve only for their count, which shows whether the line of types broke off early.
    if (lines.endsTheData() && mTypes.size() < nameCount) mCutShortAt = lines.number();

    PoolBuilder pool;
    while (const auto line = lines.next()) {
        if (line->starts_with('#')) continue;
        splitCells(*line, cells);
        // A file that was cut while it was written or copied ends in the middle of a row.
        if (lines.endsTheData() && cells.size() < mTypes.size()) mCutShortAt = lines.number();
        const bool fits = cells.size() == mTypes.size();
        if (!fits || cells.front().empty()) {
            // A wrong cell count takes precedence over an empty key when a row has both.
            if (onSkipped) onSkipped({lines.number(), fits ? SkipReason::EmptyKey : SkipReason::WrongCellCount, *line});
            continue;
        }
        for (std::size_t column = 0; column < cells.size(); ++column) {
            if (onOddNumber && !isNumberOf(mTypes[column], cells[column])) {
                onOddNumber({lines.number(), static_cast<int>(column) + 1, cells[column]});
            }
            // Only whole rows get this far, so the array grows by exactly one cell for each
            // column, as the lookup by position relies on.
            mCells.push_back(encodeCell(mTypes[column], cells[column], pool));
        }
        ++mRecordCount;
    }
    mPool = pool.build();
    // The index comes first in the condition, so that a table cut short can still be searched by
    // key.
    return CreateDBFileIndex(0) && !mCutShortAt;
}

bool DBFile::CreateDBFileIndex(int column) {
    mLineOfKey.clear();
    mLineOfKey.reserve(static_cast<std::size_t>(mRecordCount));
    for (int line = 0; line < mRecordCount; ++line) {
        const auto cell = GetFieldsByPosistion(line, column);
        // With the keys 5, 6, 5, 7 this stops at the third row: 5 still finds the first row, and 7
        // is not indexed. In a text column the key is the text's place in the pool.
        if (!cell || !mLineOfKey.try_emplace(static_cast<int>(cell->bits), line).second) return false;
    }
    return true;
}

Row DBFile::GetFieldsByIndexKey(TableIndex key) const {
    const auto found = mLineOfKey.find(key.value);
    return found == mLineOfKey.end() ? Row() : Row(*this, found->second);
}

Row DBFile::GetFieldsByLineNum(int line) const {
    return line >= 0 && line < mRecordCount ? Row(*this, line) : Row();
}

std::optional<DBFile::FIELD> DBFile::GetFieldsByPosistion(int line, int column) const {
    if (line < 0 || line >= mRecordCount || column < 0 || column >= GetFieldsNum()) return std::nullopt;
    const auto place = static_cast<std::size_t>(column);
    return FIELD{mTypes[place], mCells[static_cast<std::size_t>(line) * mTypes.size() + place]};
}
