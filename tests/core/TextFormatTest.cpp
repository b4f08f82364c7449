/*
 * Checks formatText, which follows printf but goes by the real types of its arguments, so a wrong
 * or absent one prints nothing.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/TextFormat.h"

namespace {

TEST(TextFormat, UnderstandsPrintfPlaceholders) {
    EXPECT_EQ(formatText("%s has %d%% of %u", std::string("Ada"), -5, 7u), "Ada has -5% of 7");
    EXPECT_EQ(formatText("%02d|%+i|%-4d|%#x|%c", 7, 3, 12, 255, 'z'), "07|+3|12  |0xff|z");
    EXPECT_EQ(formatText("%.1f %f %6.2f", 0.25f * 10, 1.0, 3.14159), "2.5 1.000000   3.14");
    EXPECT_EQ(formatText("%5s|%-5s|%.2s|%*d", "ab", "cd", "efg", -3, 1), "   ab|cd   |ef|1  ");
    EXPECT_EQ(formatText("%u %llu %lld", -1, ~std::uint64_t{0}, std::int64_t{1} << 40),
              "4294967295 18446744073709551615 1099511627776");
    EXPECT_EQ(formatText("%2$s %1$d", 1, "two"), "two 1");
}

TEST(TextFormat, APlaceholderThatDoesNotFitPrintsNothing) {
    // A placeholder that does not fit still uses up its argument, which is why the last %d prints
    // 3.
    EXPECT_EQ(formatText("[%s][%d][%f][%d]", 1, "text", 2, 3), "[][][][3]");
    EXPECT_EQ(formatText("[%d][%s][%*d][%9$s][%0$s]", 1), "[1][][][][]");
    EXPECT_EQ(formatText("[%n][%p][%c][%d]", 1, 2, 0, 4), "[][][][4]");
    EXPECT_EQ(formatText("[%s]", static_cast<const char*>(nullptr)), "[]");
}

TEST(TextFormat, APercentSignThatBeginsNoPlaceholderStays) {
    EXPECT_EQ(formatText("%d%! %d%", 1, 2), "1%! 2%");
}

TEST(TextFormat, WidthsAndTheResultAreBounded) {
    // Written widths, a width from the arguments and the three hundred digits of 1e308 must all be
    // capped.
    EXPECT_LT(formatText("%99999999999999d%.99999999f%*s", 1, 1e308, 2'000'000'000, "").size(), 1'000u);

    std::string accents;
    while (accents.size() < 2 * kLongestFormattedText) accents += "é";
    // One argument alone is at least twice the bound, and the result ends one byte below it.
    EXPECT_EQ(formatText("%s%s", accents, accents), accents.substr(0, kLongestFormattedText - 1));
}

}  // namespace
