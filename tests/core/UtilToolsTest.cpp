/*
 * Checks the text helpers, the table lookups behind them and the update flags. The fixture writes
 * small tables into the pack and loads them; langText, findRow and configValue take no database
 * argument and read the loaded tables, while problems worth reporting are collected in missing.
 */
#include <cstdint>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/DataBaseSystem.h"
#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/table/TableId.h"
#include "tests/support/ServiceTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TableTextTest : public ServiceTest {
protected:
    TableTextTest() {
        // A heading and a line of column types come before the rows. The 0 in the last column
        // withdraws text 2: it reads as empty without being reported.
        pack.write("Lang.tab", "n\nINT\tSTRING\tINT\n1\t%d%% of %s\t1\n2\twithdrawn\t0\n");
        // The empty word in row 2 must be passed over, since an empty string is found in every
        // text and would forbid them all.
        pack.write("Filter.tab", "n\nINT\tSTRING\n1\tbad\n2\t\n3\t坏\n4\tdog\n");
        pack.write("config.tab", "n\nINT\tSTRING\tINT\n3\tnote\t30\n");
        // Initial reads the files, so they have to be written before it.
        tables.Initial();
    }

    DataBaseSystem tables;
};

TEST_F(TableTextTest, AMissingTableIsEmptyAndAnUnknownOneIsNull) {
    ASSERT_NE(tables.GetDataBase(TableId::Shop), nullptr);
    EXPECT_TRUE(rowsOf(TableId::Shop).empty());
    EXPECT_EQ(tables.GetDataBase(TableId{15}), nullptr);
    EXPECT_FALSE(findRow(TableId{15}, 1));
    EXPECT_EQ(configValue(ConfigKey{3}, 9), 30);
    EXPECT_EQ(configValue(ConfigKey{4}, 9), 9);
}

TEST_F(TableTextTest, ATableCutShortIsReportedWithItsLine) {
    pack.write("HumanLevel.tab", "Level\tExp\nINT\tINT\n1\t34\n2");
    // The tables are already loaded, so they are released before Initial reads the pack with the
    // new file. Its fourth line has one value for two columns; the complete row above it stays
    // usable.
    tables.Release();
    tables.Initial();
    EXPECT_THAT(missing, ElementsAre("HumanLevel.tab, cut short at line 4"));
    EXPECT_TRUE(findRow(TableId::HumanLevel, 1));
}

TEST_F(TableTextTest, OnlyATextWithoutARowIsReportedMissing) {
    EXPECT_EQ(langText(Text{1}, 5, "it"), "5% of it");
    // Without arguments the text is not formatted at all, so even the doubled percent sign comes
    // back as it stands.
    EXPECT_EQ(langText(Text{1}), "%d%% of %s");
    EXPECT_EQ(langText(Text{2}), "");
    // Row 4 is absent too, but findLangText does not report it; langText does so for 3.
    EXPECT_EQ(UtilTools::findLangText(4), "");
    EXPECT_EQ(langText(Text{3}), "");
    EXPECT_THAT(missing, ElementsAre("3"));
}

TEST_F(TableTextTest, ForbiddenWordsAreRefusedInNamesAndMaskedInChat) {
    EXPECT_TRUE(UtilTools::Fiter("good"));
    EXPECT_FALSE(UtilTools::Fiter("Sinbad2"));
    EXPECT_FALSE(UtilTools::Fiter(""));

    std::string text = "badbad 坏 badog dog";
    UtilTools::FilterText(text);
    // The character 坏 takes three bytes in UTF-8 and becomes three asterisks. In "badog" the word
    // "bad" uses up the d that "dog" would need, so "og" stays.
    EXPECT_EQ(text, "****** *** ***og ***");
}

TEST(UtilTools, ListsLoseTheirEmptyPieces) {
    EXPECT_THAT(UtilTools::ConvertStringToIntVector("1||-2x|"), ElementsAre(1, -2));
    EXPECT_THAT(UtilTools::ConvertStringToVector("::a:b::c:", "::"), ElementsAre("a:b", "c:"));
    EXPECT_THAT(UtilTools::ConvertStringToVector(""), IsEmpty());
    EXPECT_THAT(UtilTools::ConvertStringToVector("a", ""), IsEmpty());
}

TEST(UtilTools, TimesAndDates) {
    // The 62,999 ms are one minute, two seconds and a rest that is cut off, not rounded. Hours run
    // on past 24.
    EXPECT_EQ(UtilTools::ConvertMillisecondToTimeString(100 * 3'600'000 + 62'999), "100:01:02");
    EXPECT_EQ(UtilTools::getDateHourstr(7), "00:00:07");
    EXPECT_EQ(UtilTools::getDatestr(20240131), "2024/01/31");
    EXPECT_EQ(UtilTools::getDatestr(0), "0000/00/");
    EXPECT_EQ(UtilTools::getDateHourMinstr(5), "00:05");
    EXPECT_EQ(UtilTools::getDateHourMinstr(12345), "12:34");
}

TEST(UtilTools, AColourIsTheLastSixDigits) {
    std::uint8_t red = 1, green = 2, blue = 3;
    // Five digits are too few, and the three colours keep their former values.
    UtilTools::strToColor("fffff", red, green, blue);
    EXPECT_THAT((std::vector<int>{red, green, blue}), ElementsAre(1, 2, 3));
    UtilTools::strToColor("0xFF10a0", red, green, blue);
    EXPECT_THAT((std::vector<int>{red, green, blue}), ElementsAre(255, 16, 160));
}

TEST(UtilTools, AccountsAreAsciiLettersAndDigits) {
    EXPECT_TRUE(UtilTools::isvalidAccount("aZ09"));
    for (const char* account : {"", "a b", "a_b", "é"}) EXPECT_FALSE(UtilTools::isvalidAccount(account)) << account;
}

TEST(UtilTools, WideTextComesBackAsItWas) {
    EXPECT_EQ(UtilTools::MultiByte2WideChar("Lumo"), L"Lumo");
    EXPECT_EQ(UtilTools::WideChar2MultiByte(L"Lumo"), "Lumo");
}

TEST(UpdateFlags, OnlyTheLowByteOfABitNumberCounts) {
    std::uint32_t mask = 0b11;
    SetUpdateFlag(mask, 40, true);
    SetUpdateFlag(mask, 256 + 31, true);
    SetUpdateFlag(mask, 0, false);
    // Number 287 has the low byte 31 and sets the top bit. Number 40 lies beyond the 32 bits and
    // sets nothing, instead of wrapping round to bit 8; for the same reason 33 does not read bit
    // 1, while 257 does.
    EXPECT_EQ(mask, 0x8000'0002);
    EXPECT_TRUE(IsUpdateFlagSet(mask, 257));
    EXPECT_FALSE(IsUpdateFlagSet(mask, 33));
}

}  // namespace
