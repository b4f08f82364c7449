/*
 * Checks how text is broken into lines, how broken UTF-8 is replaced, and how typeface and bitmap
 * labels are fitted and drawn. A drawing test puts labels on the stage, calls drawFrame(), then
 * measures the box around the pixels of one colour with inkOf(). That box comes from the last
 * frame drawn, so a change to a label shows up only after another drawFrame().
 */
#include <gmock/gmock.h>

#include "engine/base/Utf8.h"
#include "engine/draw/BitmapLabel.h"
#include "engine/draw/LineBreaks.h"
#include "engine/draw/SystemLabel.h"
#include "tests/engine/draw/FrameTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct LabelTest : FrameTest {
    LabelTest() {
        // A label's font name is looked up in this list. A name that is not in it, such as
        // "Unlisted" below, must still draw and must not be reported as missing.
        pack.write("fonts.xml", R"(<fonts><font name="Arial-BoldMT" file=")" LUMO_TEST_TYPEFACE R"("/>
                                          <font name="Broken" file="broken.ttf"/></fonts>)");
    }

    // The box around everything in the frame that has this colour.
    Rect inkOf(char letter) {
        // The corners start at opposite extremes so that the first match sets both. The upper
        // corner takes x + 1 and y + 1 to cover the whole pixel: a single match at (3, 4) gives a
        // box of 1 by 1 there. Blended edge pixels are not near the pure colour and stay outside.
        Point low{frame.width(), frame.height()};
        Point high;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                if (!isNear(colorAt(x, y), pixelFor(letter).color())) continue;
                low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
                high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
            }
        }
        return {low, Size{high.x - low.x, high.y - low.y}};
    }
};

// The limit is five characters, not bytes, so five ideographs fit on a line although they take
// fifteen bytes. Spaces at a break are dropped, an empty line between two line ends is kept, and a
// word longer than the limit is cut.
TEST(LineBreaks, BreaksAtSpacesBetweenIdeographsOrWhereItMust) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"", {}},
        {"ab cd ef", {"ab cd", "ef"}},
        {"abcde   fg ", {"abcde", "fg"}},
        {"a bcdefghij", {"a", "bcdef", "ghij"}},
        {"a\r\n\nb", {"a", "", "b"}},
        {"一二三四五六", {"一二三四五", "六"}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(breakIntoLines(text, [](std::string_view line) { return utf8::length(line) <= 5; }), lines);
    }
    // Even when nothing fits, each line must take one character, or the breaking would never get
    // to the end.
    EXPECT_THAT(breakIntoLines("ab", [](std::string_view) { return false; }), ElementsAre("a", "b"));
}

// Each bad byte gives one question mark: a stray byte, an overlong form of two, a surrogate of
// three and a sequence cut off after two.
TEST_F(LabelTest, BrokenUtf8IsShownAsQuestionMarks) {
    EXPECT_EQ(SystemLabel::create("é\xFF \xC0\xAF \xED\xA0\x80 \xE4\xB8", 20)->text(), "é? ?? ??? ??");
}

TEST_F(LabelTest, TextIsAlignedWithinItsBox) {
    SystemLabel* label = put(SystemLabel::create("H", "Unlisted", 40, {kSide, kSide}), {});
    const std::vector<std::tuple<HAlign, VAlign, Point>> cases{
        {HAlign::Left, VAlign::Top, {14.5f, 77}},
        {HAlign::Center, VAlign::Center, {50, 50}},
        {HAlign::Right, VAlign::Bottom, {85.5f, 23}},
    };
    for (const auto& [horizontal, vertical, center] : cases) {
        label->setAlignment(horizontal, vertical);
        drawFrame();
        EXPECT_LT((inkOf('W').center() - center).length(), 2);
    }
    EXPECT_THAT(missing, ElementsAre());
}

TEST_F(LabelTest, TextWrapsAndShrinksToFit) {
    SystemLabel* label = put(SystemLabel::create("HHH HHH HHH", kDefaultFont, 30, {80, 0}), {});
    EXPECT_EQ(label->contentSize(), Size(80, 104));

    // Three lines need a height of 104, so a box of 70 can hold them only if the letters shrink.
    label->setBox({80, 70});
    drawFrame();
    EXPECT_EQ(label->lineCount(), 3);
    EXPECT_GT(inkOf('W').minY(), 0);
    EXPECT_LE(inkOf('W').maxY(), 70);

    label->setBox({});
    label->setMaxWidth(90);
    drawFrame();
    EXPECT_EQ(label->width(), 90);
    EXPECT_NEAR(inkOf('W').maxX(), 89, 2);
}

TEST_F(LabelTest, TextIsRasterisedOnlyWhenSeenAndThenAtTheSizeItHasOnScreen) {
    SystemLabel* label = put(SystemLabel::create("H", 8), {200, 0});
    drawFrame();
    EXPECT_FALSE(label->isRasterised());

    label->setPosition(0, 0);
    drawFrame();
    // The label has already been drawn at its plain size, so this also checks that the small
    // raster is not just enlarged.
    label->setScale(10);
    drawFrame();
    // Across both stems, each of the four edges may fall inside one pixel.
    int blurred = 0;
    for (int x = 0; x < kSide; ++x) blurred += lettersAt({{x, 25}}) == "?";
    EXPECT_LE(blurred, 4);
    EXPECT_NEAR(inkOf('W').size.height, 55, 2);
}

TEST_F(LabelTest, AnOutlineSurroundsTheLettersInItsOwnColour) {
    SystemLabel* label = put(SystemLabel::create("ÅH", 50), {10, 10});
    label->setColor(color::kGreen);
    label->setOutline(4, color::kRed);
    drawFrame();
    EXPECT_LT((inkOf('R').center() - inkOf('G').center()).length(), 1.5f);
    EXPECT_NEAR(inkOf('R').size.width, inkOf('G').size.width + 8, 1.5f);
}

TEST_F(LabelTest, BitmapLettersFollowTheirOffsetsAndKerning) {
    writePicture("letters.png", {"RG"}, 10);
    pack.write("letters.fnt",
               "common lineHeight=20 base=15\r\npage id=0 file=\"letters.png\"\r\n"
               "char id=65 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=15 page=0\r\n"
               "char id=233 x=10 y=0 width=10 height=10 xoffset=1 yoffset=10 xadvance=12 page=0\r\n"
               "kerning first=65 second=233 amount=-2");
    Label* label = put(BitmapLabel::create("Aé#", "letters.fnt"), {});
    drawFrame();
    // The é starts at 15 - 2 = 13 after the kerning, and its advance of 12 ends the line at 25;
    // the # has no glyph and adds nothing. Its offset of 1 moves the green block to x = 14, and
    // offsets down from the top of the 20 high line put its bottom at 20 - 10 - 10 = 0.
    EXPECT_EQ(label->contentSize(), Size(25, 20));
    EXPECT_EQ(inkOf('R'), Rect(0, 10, 10, 10));
    EXPECT_EQ(inkOf('G'), Rect(14, 0, 10, 10));
}

TEST_F(LabelTest, BadFontsAreReportedByNameAndDrawNothing) {
    pack.write("broken.ttf", "not a font");
    pack.write("pageless.fnt", "common lineHeight=20\nchar id=65 width=5 height=5 page=0\n");
    put(SystemLabel::create("A", "Broken", 40), {});
    put(BitmapLabel::create("A", "absent.fnt"), {});
    put(BitmapLabel::create("A", "pageless.fnt"), {});
    drawFrame();
    EXPECT_TRUE(inkOf('W').empty());
    EXPECT_THAT(missing, ElementsAre("broken.ttf", "absent.fnt", "pageless.fnt"));
}

}  // namespace
}  // namespace engine
