// A light view of one row of a table, valid as long as the table is. A missing row tests false and is still safe to
// read: like a column that the row lacks, or one of another type, it gives 0 or the empty text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

class DBFile;

// What a text cell holds when it has nothing to name.
inline constexpr std::string_view kNoValue = "-1";

// A column number or a row key, given as a number or as an enumerator.
struct TableIndex {
    constexpr TableIndex(int number) : value(number) {}

    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr TableIndex(Enum name) : value(static_cast<int>(name)) {}

    int value;
};

// The column `offset` places after `first`, for runs of like columns.
constexpr TableIndex columnAt(TableIndex first, int offset) {
    return first.value + offset;
}

class Row {
public:
    Row() = default;

    explicit operator bool() const { return mTable != nullptr; }
    bool operator==(const Row&) const = default;

    int key() const { return integer(0); }
    // Counted from 0 among the rows loaded; -1 for a missing row.
    int line() const { return mLine; }

    // INT and UINT columns hold the same 32 bits, so either function reads both.
    int integer(TableIndex column) const;
    std::uint32_t unsignedInteger(TableIndex column) const;
    float real(TableIndex column) const;
    // STRING and UINT64 columns.
    const std::string& text(TableIndex column) const;

private:
    friend class DBFile;
    Row(const DBFile& table, int line) : mTable(&table), mLine(line) {}

    const DBFile* mTable = nullptr;
    int mLine = -1;
};

// All rows of a table, in the order of the file.
class Rows {
public:
    class Iterator;

    Rows() = default;
    explicit Rows(const DBFile& table) : mTable(&table) {}

    int size() const;
    bool empty() const { return size() == 0; }

    // These give a missing row where there is none.
    Row operator[](int line) const;
    Row front() const { return (*this)[0]; }
    Row back() const { return (*this)[size() - 1]; }

    template <class Predicate>
    Row findIf(Predicate matches) const {
        for (int line = 0, count = size(); line < count; ++line) {
            if (const Row row = (*this)[line]; matches(row)) return row;
        }
        return {};
    }

    Iterator begin() const;
    Iterator end() const;

private:
    const DBFile* mTable = nullptr;
};

class Rows::Iterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Row;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Row;

    Iterator() = default;
    Iterator(Rows rows, int line) : mRows(rows), mLine(line) {}

    Row operator*() const { return mRows[mLine]; }
    Iterator& operator++() {
        ++mLine;
        return *this;
    }
    Iterator operator++(int) { return {mRows, mLine++}; }
    bool operator==(const Iterator& other) const { return mLine == other.mLine; }

private:
    Rows mRows;
    int mLine = 0;
};

inline Rows::Iterator Rows::begin() const {
    return {*this, 0};
}

inline Rows::Iterator Rows::end() const {
    return {*this, size()};
}
