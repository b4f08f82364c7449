/*
 * Plans pictures from tiny templates and lists written to a temporary folder, then checks them at
 * three depths. The template language is judged by the recipe text that planning yields, mistakes
 * by the message that planning throws, and finished pictures by their baked bytes. The last test
 * hands the results to the engine, which must be able to load the sheets and the font as they were
 * written.
 */
#include <gmock/gmock.h>

#include "engine/Application.h"
#include "engine/draw/BitmapLabel.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/service/Files.h"
#include "tests/support/TempDir.h"
#include "tools/pack/art/Art.h"
#include "tools/pack/art/Canvas.h"
#include "tools/pack/art/Studio.h"

namespace pack {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The folder is set up afresh for each test. The box template brings its own size of 8x4 and a
// default colour, so a list may name it alone; own.svg declares neither unless a test writes it
// so.
class ArtTest : public testing::Test {
protected:
    ArtTest() {
        mDir.write("motifs.json", R"({"icons": {"red-dot": {"body": "<circle fill=\"currentColor\" r=\"9\"/>"}}})");
        mDir.write("palette.txt", "red #ff0000\nblue #0000ff\n");
        mDir.write("templates/box.svg",
                   "<?size 8x4?><?param color = 'red'?><rect width='{w}' height='{h}' fill='{rgb(color)}'/>");
    }

    // Each call overwrites own.svg and list.art, and the Studio is gone once the call returns. A
    // product baked later can therefore rely on neither the old list nor that Studio.
    Products plan(const std::string& list, const std::string& source = "") {
        mDir.write("templates/own.svg", source);
        mDir.write("list.art", list);
        return planArt(mDir.path(), Studio(mDir.path(), mDir.path("motifs.json"), LUMO_TYPEFACE_DIR));
    }

    TempDir mDir;
};

TEST_F(ArtTest, TemplatesCompute) {
    // Division groups from the left: 1 + 6 - (8 / 4) / 2 is 6. The || gives back the first value
    // that counts as true, not a truth value, and a parameter stays text until arithmetic touches
    // it, hence 007 and then 8. Markup comments are not evaluated, so the unknown name in one does
    // no harm. The rand case shows that equal arguments give equal results.
    const std::pair<std::string, std::string> cases[] = {
        {"{1 + 2 * 3 - 8 / 4 / 2}", "6"},
        {"{-(7 % 4)} {1 / 3}", "-3 0.3333"},
        {"{w > 5 && h <= 4 ? 'wide' : 'tall'}", "wide"},
        {"{'' || 'a' + 1} {!''}", "a1 1"},
        {"<?param code?>{code} {code + 1}", "007 8"},
        {"<?for i < 3?><?if i == 1?>x<?else?>{i}<?end?><?end?>", "0x2"},
        {"<?let a = 2, b = a * a?><!-- {gone} -->{b}", "4"},
        {"{mix('red', 'blue', 0.5)}", "#800080"},
        {"{motif('red-dot')}", "<circle r=\"9\"/>"},
        {"{wrap('one two three|four', 'sans', width('one two', 'sans'))}", "one two|three|four"},
        {"{rand(1, 2) == rand(1, 2)}{rand(1, 2) == rand(2, 1)}", "10"},
        {"<?let color = 'blue'?><?use box color, w = 2, x = 3?>",
         "<g transform=\"translate(3 0)\"><rect width='2' height='4' fill='#0000ff'/></g>"},
    };
    for (const auto& [source, expected] : cases) {
        // The argument is passed only where the template declares it, since an undeclared one is
        // an error.
        const std::string arguments = source.starts_with("<?param") ? " code=007" : "";
        // The brackets fix both ends of the result, so an expected 6 cannot be found inside 16.
        EXPECT_THAT(plan("a.png own 8x4" + arguments, "[" + source + "]")[0].recipe, HasSubstr("[" + expected + "]"));
    }
}

TEST_F(ArtTest, MistakesNameTheirFileAndLine) {
    const struct {
        std::string list, source, message;
    } cases[] = {
        {"# note\n\na.png nothing", "", "list.art:3: no template 'nothing'"},
        {"a.png box\n + box colour=red", "", "list.art:2: box has no parameter 'colour'"},
        {"a.png box 8x0", "", "list.art:1: expected a size"},
        {"a.png own", "", "list.art:1: expected a size"},
        {"a.gif box", "", "list.art:1: a.gif is not"},
        {"a.png box color=\"red", "", "list.art:1: a quote is not closed"},
        {"a.png box color=mauve", "", "'mauve' is neither in the palette"},
        {"+ box", "", "list.art:1: there is no picture above"},
        {"@a @a\na.png box @a", "", "list.art:1: this preset contains itself"},
        {"a.plist box frames=0", "", "list.art:1: frames is from 1"},
        {"a.png own 8", "\n<?param text?>", "own.svg:2: 'text' must be given"},
        {"a.png own 8", "\n\n{1 +}", "own.svg:3: expected a name or a number"},
        {"a.png own 8", "\n<?if 1?>\n", "own.svg:2: this has no <?end?>"},
        {"a.png own 8", "<?for i < 1?>\n{j}<?end?>", "own.svg:2: no variable 'j'"},
        {"a.png own 8", "{1 / 0}", "own.svg:1: the result is not a finite number"},
        {"a.png own 8", "{motif('big-dot')}", "no motif 'big-dot' (similar: red-dot)"},
        {"a.png own 8", "<?use own?>", "own uses itself without end"},
    };
    for (const auto& mistake : cases) {
        // Nothing is baked here, so these mistakes have to come to light while planning.
        EXPECT_THAT([&] { plan(mistake.list, mistake.source); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(mistake.message)));
    }
}

TEST_F(ArtTest, LayersAreCentredAndPresetsGiveWayToLaterArguments) {
    // The 2x2 layer is centred on 8x4 at (3, 1), and x=1 moves it to (4, 1), where the second path
    // below is drawn. The presets may stand after their use and refer to one another: @cold leads
    // to blue, which the later color=red overrides in the first layer only.
    const Products layered = plan("a.png box @cold color=red\n + box 2 @cold x=1\n@cold @deep\n@deep color=blue");
    const Products drawn = plan("a.png own 8x4", "<path d='M0 0h8v4H0' fill='red'/><path d='M4 1h2v2H4' fill='blue'/>");
    EXPECT_EQ(layered[0].bake(), drawn[0].bake());
    // Rules out that the pictures above agree merely because the second layer is missing from
    // both.
    EXPECT_NE(layered[0].bake(), plan("a.png box")[0].bake());
}

TEST_F(ArtTest, PicturesHaveTheirFormatAndSize) {
    for (const auto& [name, signature] : {std::pair{"a.png", "\x89PNG"}, {"a.jpg", "\xff\xd8\xff"}}) {
        // The size in the list wins over the 8x4 that the template declares.
        const std::string bytes = plan(name + std::string(" box 30x20"))[0].bake();
        EXPECT_TRUE(bytes.starts_with(signature)) << name;
        const Canvas picture(mDir.write(name, bytes));
        EXPECT_EQ(std::pair(picture.width(), picture.height()), std::pair(30, 20));
    }
    EXPECT_THROW(plan("a.png own 8", "<g>")[0].bake(), std::runtime_error);
}

TEST_F(ArtTest, TheEngineReadsSheetsAndFonts) {
    // own.svg declares text and size without defaults, though the list line passes neither by
    // name, so making the font has to supply them.
    const Products products = plan("spark.plist box frames=5\nflame.plist box frames=2 padded=0\ndigits.fnt own 20",
                                   "<?param text, size?><rect width='{w}' height='{h}'/>");
    for (const Product& product : products) {
        // A product without a bake function is plain text, and its recipe is the content. Folders
        // are dropped because the engine searches this one folder only.
        mDir.write(std::filesystem::path(product.path).filename().string(),
                   product.bake ? product.bake() : product.recipe);
    }
    engine::Files::setSearchPaths({mDir.path()});

    ASSERT_TRUE(engine::SpriteFrameCache::addSheet("spark.plist", "spark.png"));
    ASSERT_TRUE(engine::SpriteFrameCache::addSheet("flame.plist", "flame.png"));
    // Frames count from 0 with five digits, so five frames end at 00004. With padded=0 the number
    // is appended bare, as in flame1.
    EXPECT_EQ(engine::pictureSize("spark_00004.png"), (engine::Size{8, 4}));
    EXPECT_TRUE(engine::pictureExists("flame1.png"));
    EXPECT_FALSE(engine::pictureExists("spark_00005.png"));

    const auto widthOf = [](const char* text) {
        return engine::BitmapLabel::create(text, "digits.fnt")->contentSize().width;
    };
    // The difference leaves the advance of a single digit, free of whatever both widths have in
    // common.
    EXPECT_EQ(widthOf("120") - widthOf("12"), 12);
    engine::Application::end();
}

}  // namespace
}  // namespace pack
