// What the client takes for granted about the built tables, beyond their references resolving.
#include <set>

#include <gmock/gmock.h>

#include "core/table/CellValues.h"
#include "core/table/Columns.h"
#include "core/table/ConfigKey.h"
#include "core/table/DBFile.h"
#include "core/table/TableId.h"
#include "tools/pack/Source.h"

namespace pack {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

// Turns "5|7" into {5, 7}. std::stoi throws on an entry that does not start with a number, which
// fails the test that asked.
std::vector<int> numbersIn(const std::string& list) {
    std::vector<int> numbers;
    for (const std::string& entry : split(list, '|')) numbers.push_back(std::stoi(entry));
    return numbers;
}

// Every test gets its own freshly loaded set of tables, as the fixture is built anew each time. A
// line that the reader skips counts as a failure, so a damaged row cannot slip by as merely
// absent.
class GameTablesTest : public testing::Test {
protected:
    GameTablesTest() {
        for (const auto& [id, name] : kTableFiles) {
            const std::string bytes = readFile(std::filesystem::path(LUMO_PACK_DIR) / "phone/config" / name);
            const auto onSkipped = [](const DBFile::SkippedLine& line) { ADD_FAILURE() << "skipped " << line.text; };
            EXPECT_TRUE(mTables[id].CreateDBFromMemory(bytes, onSkipped)) << name;
        }
    }

    Rows rows(TableId id) const { return mTables.at(id).rows(); }
    // A key that is not in the table gives a row that tests as false, which several tests use to
    // find out what kind of thing a number names. A table that was not loaded makes at() throw
    // instead.
    Row row(TableId id, TableIndex key) const { return mTables.at(id).GetFieldsByIndexKey(key); }
    int config(ConfigKey key) const { return row(TableId::Config, key).integer(Config::Value); }

    std::set<int> valuesOf(TableId id, TableIndex column) const {
        std::set<int> values;
        for (const Row each : rows(id)) values.insert(each.integer(column));
        return values;
    }

    // Follows three references: the level's row names a monster group, the group names a drop box,
    // and the box holds the list of items.
    std::vector<int> dropsOf(int level) const {
        const Row group = row(TableId::Monster, row(TableId::CopyScene, level).integer(CopySceneColumn::Monster));
        return numbersIn(row(TableId::DropBox, group.integer(Monster::DropBox)).text(DropBox::Items));
    }

    std::map<TableId, DBFile> mTables;
};

TEST_F(GameTablesTest, ThingsDropWhereTheClientSendsThePlayerForThem) {
    const struct {
        int item, level, chapter;
    } books[] = {{12030000, 100107, 2}, {12031000, 100610, 7}, {12031001, 101007, 11}, {12031002, 101807, 19}};
    // For example, item 12030000 must drop in level 100107, and chapter 2 must list that level.
    // Either link alone would send the player to a place without the item.
    for (const auto& [item, level, chapter] : books) {
        EXPECT_THAT(dropsOf(level), Contains(item));
        EXPECT_THAT(numbersIn(row(TableId::CopySceneGroup, chapter).text(CopySceneGroupColumn::Scenes)),
                    Contains(level));
    }
    for (const Row piece : rows(TableId::Equip)) {
        const int place = piece.integer(Equip::DropPlace);
        // A piece with -1 names no place and is left out.
        if (place == -1) continue;
        std::vector<int> found;
        // The number may mean an altar or a level. The altar table is asked first, so a number
        // present in both counts as an altar.
        if (const Row altar = row(TableId::Sacrifice, place)) {
            // The award number is used as an index into the rows, unlike the altar, which is
            // looked up by key. Moving award rows therefore changes what an altar gives.
            const Row awards = rows(TableId::SacrificeAward)[altar.integer(Sacrifice::NormalAward)];
            for (int i = 0; i < kSacrificeAwardCount; ++i) {
                // One award row holds several item lists in columns a fixed stride apart, and the
                // piece may be in any of them.
                const auto items = numbersIn(awards.text(columnAt(SacrificeAward::Items1, i * kSacrificeAwardStride)));
                found.insert(found.end(), items.begin(), items.end());
            }
        } else {
            found = dropsOf(place);
        }
        EXPECT_THAT(found, Contains(piece.key()));
    }
}

TEST_F(GameTablesTest, TheSmithsFirstRecipeForAPieceMakesItsNextLevel) {
    for (const Row piece : rows(TableId::Equip)) {
        // -1 marks a piece without a next level, which needs no recipe.
        if (piece.integer(Equip::NextEquip) == -1) continue;
        // The search ends at the first recipe that has the piece among its materials. If another
        // recipe using it is put further up in the table, that one is judged instead, so the order
        // of rows matters.
        const Row recipe = rows(TableId::EquipManufacture).findIf([&](Row candidate) {
            for (int i = 0; i < kRecipeMaterialCount; ++i) {
                const TableIndex material = columnAt(EquipManufacture::Material1, i * kRecipeMaterialStride);
                if (candidate.integer(material) == piece.key()) return true;
            }
            return false;
        });
        EXPECT_EQ(recipe.integer(EquipManufacture::Product), piece.integer(Equip::NextEquip));
        EXPECT_TRUE(recipe.integer(EquipManufacture::AtSmith));
    }
}

TEST_F(GameTablesTest, PairedListsAreEquallyLong) {
    // The lists are matched by position: items "5|7" need amounts such as "1|2", since with "1"
    // alone the second item would have none.
    const struct {
        TableId table;
        TableIndex items, amounts;
    } pairs[] = {{TableId::DropBox, DropBox::Items, DropBox::Chances},
                 {TableId::GiftPack, GiftPack::Items, GiftPack::ItemCounts},
                 {TableId::Mission, Mission::Items, Mission::ItemCounts},
                 {TableId::Achieve, AchieveColumn::Items, AchieveColumn::ItemCounts},
                 {TableId::Skill, SkillColumn::Materials, SkillColumn::MaterialCounts}};
    for (const auto& [table, items, amounts] : pairs) {
        for (const Row each : rows(table)) {
            EXPECT_EQ(numbersIn(each.text(items)).size(), numbersIn(each.text(amounts)).size()) << each.key();
        }
    }
}

TEST_F(GameTablesTest, SkillsUseEverythingThatTheBattlefieldCanShow) {
    // Each listed value has to occur in at least one row; further values are allowed.
    EXPECT_THAT(valuesOf(TableId::Skill, SkillColumn::EffectType), IsSupersetOf({0, 1, 2, 3}));
    EXPECT_THAT(valuesOf(TableId::Skill, SkillColumn::CastPosition), IsSupersetOf({0, 1, 2, 3}));
    EXPECT_THAT(valuesOf(TableId::Impact, ImpactColumn::Type), IsSupersetOf({0, 1, 2}));
    // A skill can name two impacts, so both columns are joined before the comparison. Every impact
    // in the table must then be used by some skill, while entries that match no impact are
    // tolerated.
    std::set<int> used = valuesOf(TableId::Skill, SkillColumn::Impact1);
    used.merge(valuesOf(TableId::Skill, SkillColumn::Impact2));
    EXPECT_THAT(used, IsSupersetOf(valuesOf(TableId::Impact, ImpactColumn::Id)));
}

TEST_F(GameTablesTest, NothingStopsANewPlayerInTheTutorial) {
    // A new player is taken to be at level 1, so a gate may ask for that at most.
    for (const ConfigKey gate : {ConfigKey::ActivityLevel, ConfigKey::ArenaLevel, ConfigKey::HeroBaseLevel}) {
        EXPECT_LE(config(gate), 1);
    }
    const Row firstLevel = rows(TableId::CopyScene).front();
    // Strictly less, so that winning the first level once does not complete level 1.
    EXPECT_LT(firstLevel.integer(CopySceneColumn::Exp), row(TableId::HumanLevel, 1).integer(HumanLevel::Exp));
    EXPECT_EQ(row(TableId::HeroRecruit, 1).integer(HeroRecruit::Cost), 0);

    // The first achievement in table order must be the one for winning the first level, and its
    // kind must appear in achievement group 0. Inserting a row above either one breaks this.
    const Row feat = rows(TableId::Achieve).front();
    EXPECT_EQ(feat.integer(AchieveColumn::Rule), static_cast<int>(AchieveRule::WinLevel));
    EXPECT_EQ(feat.integer(AchieveColumn::Target1), firstLevel.key());
    EXPECT_THAT(numbersIn(row(TableId::AchieveGroup, 0).text(AchieveGroup::Kinds)),
                Contains(feat.integer(AchieveColumn::Kind)));

    const Row hero = row(TableId::HeroAttr, config(ConfigKey::StarterHero));
    // The next grade of a skill is the row whose key is one higher, so skill keys have to run on
    // without a gap here.
    const Row nextSkill = row(TableId::Skill, hero.integer(HeroAttr::Skill1) + 1);
    EXPECT_LE(nextSkill.integer(SkillColumn::HeroLevel), 1);
    int pieces = 0, cards = 0, books = 0;
    // The starter pack has to hold at least one piece the starter hero can carry and that does not
    // bind when worn, one item that gives experience, and one whose skill rate reaches the next
    // skill's base rate.
    for (const int item : numbersIn(row(TableId::GiftPack, config(ConfigKey::StarterGiftPack)).text(GiftPack::Items))) {
        if (const Row piece = row(TableId::Equip, item)) {
            ++pieces;
            EXPECT_LE(piece.integer(Equip::BearPoint), hero.integer(HeroAttr::BearPoint));
            EXPECT_FALSE(row(TableId::ItemRuler, piece.integer(Equip::Rule)).integer(ItemRuler::BindsWhenWorn));
        }
        const Row common = row(TableId::CommonItem, item);
        // A comparison adds 1 when it holds and 0 when not, so one item may count both as a card
        // and as a book.
        cards += common.integer(CommonItem::Exp) > 0;
        books += common.integer(CommonItem::SkillRate) >= nextSkill.integer(SkillColumn::RateBase);
    }
    EXPECT_TRUE(pieces > 0 && cards > 0 && books > 0);
}

TEST_F(GameTablesTest, TheTutorialResumesOnlyOnScreensThatOpenThemselves) {
    const std::set<std::string> opening = {"main", "recruit", "copyscene", "achievement", "cheeseActivity", "heroBase"};
    for (const Row step : rows(TableId::Guide)) {
        // Steps with -1 are not reported and so give no point to resume from.
        if (step.integer(Guide::Report) == -1) continue;
        // After a reported step the tutorial goes on with the following group: a report in group 3
        // leads to the first row of group 4, whose screen must be one of those above.
        const Row next = rows(TableId::Guide).findIf([&](Row other) {
            return other.integer(Guide::Group) == step.integer(Guide::Group) + 1;
        });
        // The last group has no successor, which is fine; the check for it comes first so that an
        // absent row is not read.
        EXPECT_TRUE(!next || opening.contains(next.text(Guide::Screen))) << "step " << step.key();
    }
}

}  // namespace
}  // namespace pack
