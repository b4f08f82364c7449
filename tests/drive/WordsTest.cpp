/*
 * Checks how drive::splitWords cuts a script line into words, with quotes, ordinals and comments,
 * and which lines it refuses.
 */
#include <gtest/gtest.h>

#include "tools/drive/Words.h"

namespace {

std::string respell(std::string_view line) {
    std::string spelt;
    for (const auto& word : drive::splitWords(line)) spelt += '[' + word.spelling() + ']';
    return spelt;
}

TEST(Words, QuotesOrdinalsAndComments) {
    EXPECT_EQ(respell("  # only a comment"), "");
    EXPECT_EQ(respell("tap close.png#2 # the inner one\r"), "[tap][close.png#2]");
    EXPECT_EQ(respell("drag\t\"No #1\"#3 \"\""), "[drag][\"No #1\"#3][\"\"]");
    // The escapes for quote, backslash, n and b are decoded; an unknown one such as \x keeps its
    // backslash.
    EXPECT_EQ(drive::splitWords(R"("a\"b\\n\n\b\x")").at(0).text, "a\"b\\n\n\b\\x");

    for (const char* bad : {"tap \"open", "tap \"open\\\"", "tap a#0", "tap a#b", "tap a#", "tap \"a\"b"}) {
        EXPECT_THROW(drive::splitWords(bad), drive::ScriptError) << bad;
    }
}

}  // namespace
