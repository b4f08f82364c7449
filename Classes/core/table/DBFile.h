// One tab-separated table: a line of column names, a line of column types, then the rows, keyed by their first cell.
// Lines that do not fit are skipped, and those that begin with '#' are comments.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/table/Row.h"

class DBFile {
public:
    enum class FIELD_TYPE { Int, Float, String, UInt64, UInt };

    // The bits are the number itself or, for a text, its place in the table's string pool.
    struct FIELD {
        FIELD_TYPE type;
        std::uint32_t bits;
    };

    enum class SkipReason { WrongCellCount, EmptyKey };
    struct SkippedLine {
        int number;  // as an editor shows it, from 1
        SkipReason reason;
        std::string_view text;
    };
    using SkipListener = std::function<void(const SkippedLine&)>;

    // A cell of a number column whose text is not, as a whole, a number that the column holds. It is read all the
    // same, as far as its text goes.
    struct OddNumber {
        int line;    // as an editor shows it, from 1
        int column;  // from 1
        std::string_view text;
    };
    using OddNumberListener = std::function<void(const OddNumber&)>;

    // A longer line is cut here, and its rest is read as the next line.
    static constexpr std::size_t kLongestLine = 10'239;

    explicit DBFile(unsigned id = 0) : mId(id) {}

    void Reset(unsigned id);

    // False when a header line is missing, which leaves the table empty, when a key repeats, or when the data is cut
    // short. The rows before a repeated key or a cut stay.
    bool CreateDBFromMemory(std::string_view bytes, const SkipListener& onSkipped = {},
                            const OddNumberListener& onOddNumber = {});
    bool CreateDBFromMemory(const char* begin, const char* end) { return CreateDBFromMemory({begin, end}); }

    // Stops, with false, at the first key that repeats: the rows from there on are found by line only.
    bool CreateDBFileIndex(int column);

    Row GetFieldsByIndexKey(TableIndex key) const;
    Row GetFieldsByLineNum(int line) const;
    std::optional<FIELD> GetFieldsByPosistion(int line, int column) const;
    Rows rows() const { return Rows(*this); }

    unsigned GetDBFileID() const { return mId; }
    int GetRecordsNum() const { return mRecordCount; }
    int GetFieldsNum() const { return static_cast<int>(mTypes.size()); }
    // The line, as an editor shows it, where the data ends in the middle of a row: the last line lacks its line ending
    // and some of its cells. Nothing when the table is whole.
    std::optional<int> cutShortAt() const { return mCutShortAt; }
    const std::vector<FIELD_TYPE>& columnTypes() const { return mTypes; }

    static bool isWholeNumber(FIELD_TYPE type) { return type == FIELD_TYPE::Int || type == FIELD_TYPE::UInt; }
    static bool isText(FIELD_TYPE type) { return type == FIELD_TYPE::String || type == FIELD_TYPE::UInt64; }

private:
    friend class Row;

    unsigned mId;
    int mRecordCount = 0;
    std::optional<int> mCutShortAt;
    std::vector<FIELD_TYPE> mTypes;
    std::vector<std::uint32_t> mCells;
    std::vector<std::string> mPool;
    std::unordered_map<int, int> mLineOfKey;
};
