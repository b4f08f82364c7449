/*
 * Every read goes to the table for the cell at this line and column, checks its type and only then
 * interprets its 32 bits: as a whole number, as a float's bit pattern or as an index into the
 * table's text pool.
 */
#include "core/table/Row.h"

#include <bit>

#include "core/table/DBFile.h"

int Row::integer(TableIndex column) const {
    return static_cast<int>(unsignedInteger(column));
}

std::uint32_t Row::unsignedInteger(TableIndex column) const {
    if (!mTable) return 0;
    const auto cell = mTable->GetFieldsByPosistion(mLine, column.value);
    return cell && DBFile::isWholeNumber(cell->type) ? cell->bits : 0;
}

float Row::real(TableIndex column) const {
    if (!mTable) return 0;
    const auto cell = mTable->GetFieldsByPosistion(mLine, column.value);
    return cell && cell->type == DBFile::FIELD_TYPE::Float ? std::bit_cast<float>(cell->bits) : 0;
}

const std::string& Row::text(TableIndex column) const {
    // Static, because callers get a reference that must outlive this call.
    static const std::string none;
    if (!mTable) return none;
    const auto cell = mTable->GetFieldsByPosistion(mLine, column.value);
    return cell && DBFile::isText(cell->type) ? mTable->mPool[cell->bits] : none;
}

int Rows::size() const {
    return mTable ? mTable->GetRecordsNum() : 0;
}

Row Rows::operator[](int line) const {
    return mTable ? mTable->GetFieldsByLineNum(line) : Row();
}
