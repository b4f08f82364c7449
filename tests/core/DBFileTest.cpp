#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/table/DBFile.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

std::vector<int> keysOf(const DBFile& table) {
    std::vector<int> keys;
    for (const Row row : table.rows()) keys.push_back(row.key());
    return keys;
}

class DBFileTest : public testing::Test {
protected:
    DBFile table{7};
};

TEST_F(DBFileTest, CellsAreReadByTheTypeOfTheirColumn) {
    ASSERT_TRUE(
        table.CreateDBFromMemory("names\r\nINT\tFLOAT\tSTRING\tUINT64\tUINT\tint\r\n"
                                 "12ab\t1.5\tsword\t18446744073709551615\t-1\t42\r\n\r\n"
                                 " -3\t 2e1x\t\t\t4000000000\tsword"));
    const Row first = table.GetFieldsByIndexKey(12);
    EXPECT_EQ(first.real(1), 1.5f);
    EXPECT_EQ(first.text(2), "sword");
    EXPECT_EQ(first.text(3), "18446744073709551615");
    EXPECT_EQ(first.unsignedInteger(4), 4'294'967'295u);
    EXPECT_EQ(first.integer(4), -1) << "a table may declare a key or an id as UINT";
    EXPECT_EQ(first.text(5), "42");

    const Row second = table.GetFieldsByIndexKey(-3);
    EXPECT_EQ(second, table.GetFieldsByLineNum(1));
    EXPECT_EQ(second.real(1), 20);
    EXPECT_EQ(second.text(2), "");
    EXPECT_EQ(second.unsignedInteger(4), 4'000'000'000u);
    EXPECT_EQ(&second.text(5), &first.text(2)) << "equal texts are stored once";
}

TEST_F(DBFileTest, WhatIsNotThereReadsAsZeroOrEmpty) {
    ASSERT_TRUE(table.CreateDBFromMemory("n\nINT\tFLOAT\tSTRING\n900000\t2.5\tx\n5\t1\ty\n"));
    const Row row = table.rows().front();
    for (const int column : {-1, 1, 2, 3, 1'000'000}) EXPECT_EQ(row.integer(column), 0) << column;
    for (const int column : {-1, 0, 2, 4}) EXPECT_EQ(row.real(column), 0) << column;
    for (const int column : {-1, 0, 1, 5}) EXPECT_EQ(row.text(column), "") << column;

    for (const Row missing :
         {table.GetFieldsByLineNum(-1), table.GetFieldsByLineNum(2), table.GetFieldsByIndexKey(6)}) {
        EXPECT_FALSE(missing);
        EXPECT_EQ(missing.integer(0), 0);
        EXPECT_EQ(missing.text(2), "");
    }
}

TEST_F(DBFileTest, LinesThatDoNotFitAreSkippedAndReported) {
    using Reason = DBFile::SkipReason;
    std::vector<std::tuple<int, Reason, std::string>> skipped;
    EXPECT_TRUE(table.CreateDBFromMemory(
        "n\nINT\tSTRING\r\n#1\tcomment\n\n2\n\tkeyless\r3\ta\t\n4\t\n",
        [&](const DBFile::SkippedLine& line) { skipped.emplace_back(line.number, line.reason, line.text); }));
    EXPECT_THAT(keysOf(table), ElementsAre(4));
    EXPECT_THAT(skipped,
                ElementsAre(std::tuple(5, Reason::WrongCellCount, "2"s), std::tuple(6, Reason::EmptyKey, "\tkeyless"s),
                            std::tuple(7, Reason::WrongCellCount, "3\ta\t"s)));
}

TEST_F(DBFileTest, ALongLineIsCutAndANulEndsTheFile) {
    const std::string text(DBFile::kLongestLine - 2, 'x');
    ASSERT_TRUE(table.CreateDBFromMemory("n\nINT\tSTRING\n1\t" + text + "2\ttail\n3\tcut\0 off\n4\tgone\n"s));
    EXPECT_THAT(keysOf(table), ElementsAre(1, 2, 3));
    EXPECT_EQ(table.rows()[0].text(1), text);
    EXPECT_EQ(table.rows()[2].text(1), "cut");

    const std::string longer(DBFile::kLongestLine, 'x');
    EXPECT_TRUE(table.CreateDBFromMemory("n\nINT\tSTRING\tINT\n1\t" + longer + "\t5\n2\tb\t6\n"));
    EXPECT_FALSE(table.cutShortAt()) << "a line cut for its length is no table cut short";
    EXPECT_THAT(keysOf(table), ElementsAre(2));
}

TEST_F(DBFileTest, ARepeatedKeyFailsTheLoadButKeepsTheRows) {
    EXPECT_FALSE(table.CreateDBFromMemory("n\nINT\n1\n2\n1\n3\n"));
    EXPECT_THAT(keysOf(table), ElementsAre(1, 2, 1, 3));
    EXPECT_EQ(table.GetFieldsByIndexKey(1).line(), 0);
    EXPECT_FALSE(table.GetFieldsByIndexKey(3));
}

TEST_F(DBFileTest, ATableCutShortFailsAtItsLastLine) {
    const std::string whole = "Level\tExp\tPoints\nINT\tINT\tINT\n1\t34\t20\n2\t40\t20\n";
    for (const std::size_t end : {whole.size(), whole.size() - 1}) {
        EXPECT_TRUE(table.CreateDBFromMemory(whole.substr(0, end))) << "a whole row needs no line ending";
        EXPECT_FALSE(table.cutShortAt());
    }
    const std::pair<std::string, int> cuts[] = {{whole.substr(0, whole.size() - 4), 4},
                                                {whole.substr(0, whole.find("2\t") + 2), 4},
                                                {"Level\tExp\tPoints\nINT\tIN", 2}};
    for (const auto& [bytes, line] : cuts) {
        EXPECT_FALSE(table.CreateDBFromMemory(bytes)) << bytes;
        EXPECT_EQ(table.cutShortAt(), line) << bytes;
    }
    EXPECT_THAT(keysOf(table), ElementsAre());
    ASSERT_FALSE(table.CreateDBFromMemory(cuts[0].first));
    EXPECT_THAT(keysOf(table), ElementsAre(1)) << "the rows before the cut stay";

    EXPECT_TRUE(table.CreateDBFromMemory(whole + "3\t50\n#note"));
    EXPECT_TRUE(table.CreateDBFromMemory("n\nINT\tINT\n1\t2\n3\t4\t5")) << "more cells are no cut";
    EXPECT_FALSE(table.cutShortAt());
}

TEST_F(DBFileTest, BothHeaderLinesAreNeededAndEnough) {
    for (const char* bytes : {"", "names", "names\r\n\r\n"}) {
        ASSERT_TRUE(table.CreateDBFromMemory("n\nINT\n1"));
        EXPECT_FALSE(table.CreateDBFromMemory(bytes));
        EXPECT_EQ(table.GetFieldsNum(), 0);
        EXPECT_FALSE(table.GetFieldsByIndexKey(1));
    }
    EXPECT_TRUE(table.CreateDBFromMemory("names\nINT\tINT"));
    EXPECT_EQ(table.GetFieldsNum(), 2);
    EXPECT_FALSE(table.rows().back());
}

}  // namespace
