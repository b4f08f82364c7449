/*
 * Runs the pack writer on small made-up products and watches which files appear, change or vanish,
 * and how often something is really baked. Output folders belong to one build each, while the
 * cache is shared by all of them. The last two tests turn to the checks on names and layouts that
 * need no writing at all.
 */
#include <atomic>

#include <gmock/gmock.h>

#include "engine/base/PackManifest.h"
#include "tests/support/TempDir.h"
#include "tools/pack/Layouts.h"
#include "tools/pack/PackWriter.h"

namespace pack {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PackWriterTest : public testing::Test {
protected:
    // Stands in for a costly product. The recipe "bad" throws before it is counted, and the source
    // position {"list", 7} is what the failure message has to quote. The function holds on to the
    // fixture, so the product must not outlive the test.
    Product baked(const std::string& path, const std::string& recipe) {
        return {path, {"list", 7}, recipe, [this, recipe] {
                    if (recipe == "bad") throw std::runtime_error("burnt");
                    ++mBakes;
                    return "baked " + recipe;
                }};
    }

    WriteCounts write(const Products& products, const char* folder = "out") {
        return writePack(products, mDir.path(folder), mDir.path("cache"));
    }

    TempDir mDir;
    // Atomic, so that the count stays right if bakes run on several threads.
    std::atomic<int> mBakes = 0;
};

TEST_F(PackWriterTest, WritesOnlyWhatChangedAndRemovesWhatIsGone) {
    const Product plain{"config/a.tab", {}, "rows"};
    EXPECT_EQ(write({plain, baked("b.png", "one"), baked("c.png", "two")}).written, 3);
    EXPECT_EQ(write({plain, baked("b.png", "one"), baked("c.png", "two")}).written, 0);

    // Leaving c.png out of the list removes its file, but only the changed b.png counts as
    // written.
    EXPECT_EQ(write({plain, baked("b.png", "three")}).written, 1);
    EXPECT_EQ(mDir.read("out/phone/config/a.tab"), "rows");
    EXPECT_EQ(mDir.read("out/phone/b.png"), "baked three");
    EXPECT_FALSE(mDir.has("out/phone/c.png"));
    EXPECT_EQ(engine::PackManifest::findFault(mDir.path("out/phone"), ""), std::nullopt);

    std::filesystem::remove(mDir.path("out/phone/b.png"));
    EXPECT_EQ(write({plain, baked("b.png", "three")}).written, 1);
    // Nine bytes where eleven belong. The product itself is unchanged, so the writer has to look
    // at the file on disk to notice.
    mDir.write("out/phone/b.png", "baked thr");
    EXPECT_EQ(write({plain, baked("b.png", "three")}).written, 1);
    EXPECT_EQ(mDir.read("out/phone/b.png"), "baked three");
}

TEST_F(PackWriterTest, BuildsShareWhatIsBaked) {
    write({baked("a.png", "one")});
    write({baked("a.png", "one")}, "other");
    // The second folder is new, yet its picture comes from the cache by the same recipe.
    EXPECT_EQ(mBakes, 1);
    EXPECT_EQ(mDir.read("other/phone/a.png"), "baked one");
}

TEST_F(PackWriterTest, UndoingTheChangesOfAFailedRunRestoresThePack) {
    write({baked("a.png", "one")});
    EXPECT_THAT(
        [&] {
            write({baked("a.png", "two"), baked("b.png", "bad")});
        },
        ThrowsMessage<std::runtime_error>("list:7: burnt"));
    // The failed run may or may not have replaced a.png already. The record of the first run must
    // not make this one believe that nothing needs writing.
    write({baked("a.png", "one")});
    EXPECT_EQ(mDir.read("out/phone/a.png"), "baked one");
}

TEST_F(PackWriterTest, ANameIsDefinedOnceWhateverItsFolder) {
    // Files are referred to by bare name, so two folders cannot keep equal names apart. The
    // message points at the later one and quotes the earlier.
    const Products products{{"x/a.png", {"first", 1}, ""}, {"y/a.png", {"second", 2}, ""}};
    EXPECT_THAT([&] { checkNames(products); },
                ThrowsMessage<std::runtime_error>("second:2: a.png is already defined at first:1"));
}

TEST_F(PackWriterTest, LayoutsAreWellFormedAndNameOnlyFilesOfThePack) {
    // The subfolder does not show in the product's path. The text 'Hi.' has a dot but must not be
    // taken for a file name.
    mDir.write("layouts/town/Shop.xml", "<layer>\n<sprite picture='a.png'/>\n<label font='b.fnt' text='Hi.'/></layer>");
    Products products = planLayouts(mDir.path("layouts"));
    ASSERT_EQ(products.size(), 1u);
    EXPECT_EQ(products[0].path, "Published-iOS/Shop.ccbi");

    products.push_back(baked("pictures/a.png", ""));
    // a.png is found although it lies in a folder, so only the font is reported, at its own line.
    EXPECT_THAT([&] { checkNames(products); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("Shop.xml:3: b.fnt"), Not(HasSubstr("a.png")))));

    mDir.write("layouts/Torn.xml", "<layer>\n<sprite>\n</layer>");
    EXPECT_THAT([&] { planLayouts(mDir.path("layouts")); }, ThrowsMessage<SourceError>(HasSubstr("Torn.xml:3")));
}

}  // namespace
}  // namespace pack
