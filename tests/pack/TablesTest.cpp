/*
 * Plans the game's tables from a temporary copy that each test may spoil, and checks the text that
 * would be shipped or the error that stops it. The fixture copies the folder, a test overwrites
 * one table, and plan() reads everything again from disk, together with the column declarations in
 * the code and the art that cells may refer to. Errors are compared by file and line, so the
 * sources in these tests are laid out with their line numbers in mind.
 */
#include <algorithm>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "tests/support/TempDir.h"
#include "tools/pack/art/Studio.h"
#include "tools/pack/tables/Tables.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

// Works on a copy of the game's own tables.
class TablesTest : public testing::Test {
protected:
    TablesTest() { fs::copy(fs::path(LUMO_CONTENT_DIR) / "tables", mFolder, fs::copy_options::recursive); }

    Products plan() const { return planTables(mFolder, LUMO_CODE_DIR, mStudio); }

    // Swaps one table's text, plans, and puts the earlier text back, so that the next case starts
    // from good tables. Without a SourceError the message stays empty, which fails the caller's
    // match. An exception of another type passes through and skips the restoring.
    std::string errorWith(const std::string& file, const std::string& text) const {
        const std::string before = readFile(mFolder / file);
        writeFile(mFolder / file, text);
        std::string message;
        try {
            plan();
        } catch (const SourceError& error) {
            message = error.what();
        }
        writeFile(mFolder / file, before);
        return message;
    }

    // The order matters: members are initialised from top to bottom, and mFolder is made from
    // mTemp. The constructor's body, which copies into mFolder, runs after them.
    TempDir mTemp;
    fs::path mFolder = mTemp.path("tables");
    Studio mStudio{fs::path(LUMO_CONTENT_DIR) / "art", LUMO_MOTIFS_FILE, LUMO_TYPEFACE_DIR};
};

TEST_F(TablesTest, WritesFormulasLoopsAndLookUpsAtTheCodesPositions) {
    // A small table of its own gives the formulas something to look up: the pace 'slow' has the
    // factor 0.25, and there is no row 'none'.
    writeFile(mFolder / "paces.table", "column name text\nrows name factor\nslow 0.25\n");
    writeFile(mFolder / "client/Accelerate.table", R"(
column Id int
column Level int = {Id * 2.6}
column TimeScale real = {Id * paces[pace].factor}
column Picture text picture = x{Id} {paces['none'] ? 'yes' : 'no'}.png
let pace = slow
rows
for Id 1 2
rows Id Level Picture
     7  -     -1
let TimeScale = 3
)");
    const Products products = plan();
    const auto table = std::ranges::find(products, "config/Accelerate.tab", &Product::path);
    ASSERT_NE(table, products.end());
    // The columns come out in another order than the source names them. Level is rounded: 2.6
    // gives 3 and 5.2 gives 5. In row 7 the dash falls back on the column's formula, 18.2, hence
    // 18. The last `let` changes the block that it stands in, even for the row above it, while
    // rows 1 and 2 keep 0.25 and 0.5.
    EXPECT_EQ(table->recipe,
              "Id\tPicture\tTimeScale\tLevel\nINT\tSTRING\tFLOAT\tINT\n"
              "1\tx1 no.png\t0.25\t3\n2\tx2 no.png\t0.5\t5\n7\t-1\t3\t18\n");
    // A picture of -1 refers to nothing, so row 7 adds no reference.
    EXPECT_THAT(table->references, testing::ElementsAre(testing::Field(&Reference::name, "x1 no.png"),
                                                        testing::Field(&Reference::name, "x2 no.png")));
}

TEST_F(TablesTest, AMistakeNamesItsFileAndLine) {
    const std::string columns =
        "column Id int\ncolumn Gems int item = -1\ncolumn Price int = 1\n"
        "column Note text = a\ncolumn Name text = b\ncolumn ProductId text = c\n";
    const std::string all = columns + "column Icon text = d\n";
    const struct {
        std::string source;
        std::string error;
    } cases[] = {
        {columns, "has no column 'Icon'"},
        {all + "column Extra int", "Charge.table:8: Columns.h has no column 'Extra'"},
        {all + "rows Id Prize", "Charge.table:8: there is no column 'Prize'"},
        {all + "rows Id Price\n1", "Charge.table:9: 1 cells where 2 are named"},
        {all + "rows Price\n1", "Charge.table:9: this row has no 'Id'"},
        {all + "rows Id\n1\n1", "Charge.table:10: the key 1 is used twice"},
        {all + "rows Id Price\n1 dear", "Charge.table:9: Price: 'dear' is not a number"},
        {all + "rows Id Price\n1 {Price}", "Charge.table:9: 'Price' depends on itself"},
        {all + "rows Id Price\n1 {Wood[99].Level}", "Charge.table:9: Price: Wood has no row 99"},
        {all + "rows Id Gems\n1 12345", "Charge.table:9: there is no item 12345"},
        {all + "rows Id Note\n1 \"a\tb\"", "Charge.table:9: the game could not read this row"},
    };
    for (const auto& [source, error] : cases) {
        EXPECT_THAT(errorWith("economy/Charge.table", source), testing::HasSubstr(error));
    }
}

TEST_F(TablesTest, ATextMustHaveThePlaceholdersThatTheCodePasses) {
    std::string lang = readFile(mFolder / "client/Lang.table");
    const std::size_t place = lang.find("Round %d");
    ASSERT_NE(place, std::string::npos);
    // replace() changes `lang` itself. Both texts are eight characters long and hold no line
    // break, so `place` still falls on the same line, whichever argument is evaluated first.
    EXPECT_THAT(errorWith("client/Lang.table", lang.replace(place, 8, "Round %s")),
                testing::HasSubstr(fmt::format("Lang.table:{}: the placeholders are '%s'", lineAt(lang, place))));
}

}  // namespace
}  // namespace pack
