/*
 * Runs item creation, the bags, the shop, equipment lists, recipes and hero upgrades against small
 * tables that the tests spell out cell by cell. A test normally fills its tables, logs in, hands
 * out items or heroes by table id and guid, and then compares what the managers and helpers
 * return. The fixture's constructor supplies an equipment table for the whole group, and a test
 * may load that table again with rows of its own. Cells left out read as -1, so many expectations
 * turn on how the code under test treats -1 or a row that does not exist.
 */
#include <climits>

#include "core/table/Text.h"
#include "data/item/ShopData.h"
#include "data/rules/EquipMaker.h"
#include "data/rules/GameHelper.h"
#include "data/rules/HeroUpgrade.h"
#include "tests/data/PoolFixture.h"

namespace {

constexpr int kDagger = 10'000'001;
constexpr int kSword = 10'000'002;
constexpr int kAxe = 10'000'003;
constexpr int kOre = 10'000'004;
constexpr int kRuby = 11'000'001;
constexpr int kBook = 12'030'000;
constexpr int kTome = 12'030'001;
constexpr int kLetter = 13'000'001;

class ItemTest : public PoolFixture {
protected:
    // NextEquip chains the dagger to the sword and the sword to the axe, with bear points rising
    // 1, 5, 9. The sorting tests below depend on these three values being different. The ore has
    // neither bear points nor a drop place, and the equipment lists below are expected to leave it
    // out even when the player owns it.
    ItemTest() {
        table(TableId::Equip, {{kDagger, {{Equip::BearPoint, 1}, {Equip::NextEquip, kSword}, {Equip::Rule, 1}}},
                               {kSword, {{Equip::BearPoint, 5}, {Equip::NextEquip, kAxe}, {Equip::DropPlace, 4}}},
                               {kAxe, {{Equip::BearPoint, 9}, {Equip::DropPlace, 100'101}}},
                               {kOre, {{Equip::Level, -3}, {Equip::Icon, "ore.png"}}}});
    }
};

TEST_F(ItemTest, EachClassReadsItsOwnTable) {
    table(TableId::Gem, {{kRuby, {{Gem::Icon, "ruby.png"}, {Gem::MaxCount, 9}}}});
    table(TableId::CommonItem, {{kBook, {{CommonItem::Icon, "book.png"}, {CommonItem::MaxCount, 99}}}});
    table(TableId::QuestItem, {{kLetter, {{QuestItem::Icon, "letter.png"}, {QuestItem::MaxCount, 3}}}});
    table(TableId::ItemRuler, {{1, {{ItemRuler::CanSell, 1}, {ItemRuler::CanUse, 0}}}});
    logIn();

    // The record sets a count of 200 for each item. Equipment ignores it and stays at 1, while the
    // gem reports 200 although its MaxCount is 9, so the count is not cut to the maximum. The tome
    // has no row in its table: it is still created, with an empty icon, and its maximum and level
    // read -1.
    const struct {
        int tableId;
        const char* icon;
        int maxCount, count, level;
    } cases[] = {{kOre, "ore.png", 1, 1, -3},
                 {kRuby, "ruby.png", 9, 200, -1},
                 {kBook, "book.png", 99, 200, -1},
                 {kLetter, "letter.png", 3, 200, -1},
                 {kTome, "", -1, 200, -1}};
    ItemData record;
    record.count = 200;
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.tableId);
        Item* item = objectManager().CreateItem(expected.tableId);
        item->SetItemData(&record);
        EXPECT_EQ(item->GetIcon(), expected.icon);
        EXPECT_EQ(item->GetMaxCount(), expected.maxCount);
        EXPECT_EQ(item->GetCount(), expected.count);
        EXPECT_EQ(item->GetLevel(), expected.level);
        EXPECT_EQ(ObjectManager::getItemInfoById(expected.tableId).value_or(ItemInfo()).icon, expected.icon);
    }
    // The class comes from the range the id falls in, not from finding a row. These ids lie
    // outside the four ranges used above, so nothing is created, whereas the tome without a row
    // was.
    for (const int tableId : {-1, 9'000'001, 14'000'001}) EXPECT_EQ(objectManager().CreateItem(tableId), nullptr);

    // The dagger's Rule cell points at row 1, which allows selling and forbids use. The sword has
    // no Rule cell, and a missing rule row answers false rather than allowing everything.
    EXPECT_TRUE(objectManager().FindFakeItem(kDagger)->Rule(RULE::CanSell));
    EXPECT_FALSE(objectManager().FindFakeItem(kDagger)->Rule(RULE::CanUse));
    EXPECT_FALSE(objectManager().FindFakeItem(kSword)->Rule(RULE::CanSell));
    // The drop type follows from the DropPlace value: the dagger's missing cell gives None, the
    // sword's 4 gives Altar and the axe's 100'101 gives Level.
    EXPECT_THAT(each(std::array{kDagger, kSword, kAxe},
                     [](int id) { return objectManager().FindFakeItem(id)->getDropInfo().type; }),
                ElementsAre(DROP_TYPE::None, DROP_TYPE::Altar, DROP_TYPE::Level));
}

TEST_F(ItemTest, AttributeLinesLeaveOutWhatIsNotMeantToBeShown) {
    table(TableId::Lang, {{static_cast<int>(Text::AttackLabel), {{Lang::Text, "Attack +"}}}});
    table(TableId::AttributeData, {{2, {{AttributeData::Name, "MP"}}}, {3, {{AttributeData::Name, "Speed"}}}});
    // Of the four attribute pairs one survives. Attribute 2 is dropped although it has a name and
    // a normal value, the value of 1'000'000 is dropped although Speed itself may be shown, and
    // attribute 9 has no row to name it. Id 3 appears twice, so the filter has to judge each pair
    // and not just the id.
    table(TableId::Equip, {{kSword,
                            {{Equip::Attack, 12},
                             {Equip::AttributeId1, 2},
                             {Equip::AttributeValue1, 5},
                             {Equip::AttributeId2, 3},
                             {Equip::AttributeValue2, 1'000'000},
                             {Equip::AttributeId3, 3},
                             {Equip::AttributeValue3, 4},
                             {Equip::AttributeId4, 9},
                             {Equip::AttributeValue4, 4}}}});
    logIn();
    EXPECT_THAT(objectManager().FindFakeItem(kSword)->getAddAttr(), ElementsAre("Attack +12", "Speed+4"));
}

TEST_F(ItemTest, ABagOnlyGrowsStaysBoundedAndRefusesSlotsThatItLacks) {
    logIn();
    Item* book = giveItem(kBook, 1, 7);
    const int size = bagData().GetBagSize(kItemBag);
    // Sizes below the present one are ignored, negative ones included, so a bag that already holds
    // items never loses slots.
    for (const int smaller : {5, -1, INT_MIN}) bagData().SetBagSize(kItemBag, smaller);
    EXPECT_EQ(bagData().GetBagSize(kItemBag), size);
    // The two slots sit just outside the valid range of 0 to size - 1. Adding, deleting and
    // swapping must each refuse them, and the swap is tried with the bad slot as its target.
    for (const int slot : {-1, size}) {
        EXPECT_FALSE(bagData().AddItemToBag(slot, kItemBag, book, true));
        EXPECT_FALSE(bagData().DelItemFromBag(slot, kItemBag, true));
        EXPECT_FALSE(bagData().SwapItem(0, kItemBag, slot, kItemBag));
    }
    EXPECT_FALSE(bagData().SwapItem(0, kItemBag, 0, EM_ITEM_CONTAINER_TYPE::None));

    // Swapping with an empty slot is a move. The item carries its own bag and position, and both
    // must change with it, or later lookups from the item would point at the old slot.
    ASSERT_TRUE(bagData().SwapItem(0, kItemBag, 3, kEquipBag));
    EXPECT_EQ(book->GetItemVectorType(), kEquipBag);
    EXPECT_EQ(book->GetItemVectorPos(), 3);
    // The item bag is empty again after the move, so this book goes into slot 0. The total of 7 +
    // 4 = 11 shows that counting by table id covers both bags.
    giveItem(kBook, 2, 4);
    EXPECT_EQ(bagData().getItemNumByTableId(kBook), 11);
    // The book now lies in the equipment bag but is still not equipment, so the list goes by the
    // item's class and not by the bag it is in.
    EXPECT_THAT(bagData().getEquips(), IsEmpty());

    bagData().SetBagSize(kItemBag, INT_MAX);
    EXPECT_EQ(bagData().GetBagSize(kItemBag), SelfBagData::kMaxBagSize);
}

TEST_F(ItemTest, AShopHasNoGapsAndItsDiscountCountsOnBothEndDays) {
    // Goods sit side by side in one row, kShopGoodsStride columns apart. The sword fills the first
    // place and the axe the thirtieth; the 28 places between them hold -1 and must not show up as
    // empty entries in the list.
    table(TableId::Shop, {{1,
                           {{Shop::DiscountStart, 2024'02'01},
                            {Shop::DiscountEnd, 2024'02'29},
                            {Shop::Item, kSword},
                            {Shop::Price, 100},
                            {Shop::DiscountPrice, 60},
                            {columnAt(Shop::Item, 29 * kShopGoodsStride), kAxe}}}});
    logIn();
    EXPECT_THAT(each(shopData().getItems(EM_SHOP_IDTYPE::SecretStore), &Item::GetTableId), ElementsAre(kSword, kAxe));
    // No row exists for this shop, and asking for its first item gives null.
    EXPECT_EQ(shopData().getItem(EM_SHOP_IDTYPE::WoodShop, 0), nullptr);

    constexpr std::int64_t kStart = 1'706'716'800;  // midnight before 1 February in the server's zone
    // February 2024 has 29 days, so this is the first second after the last discount day:
    // 1'706'716'800 + 2'505'600 = 1'709'222'400.
    constexpr std::int64_t kEnd = kStart + 29 * 86'400;
    // The item is fetched again after each change of the server time, so the price reflects the
    // moment being tested.
    const auto priceAt = [&](std::int64_t time) {
        timer.SetServerTime(time);
        return shopData().getItem(EM_SHOP_IDTYPE::SecretStore, 0)->GetPrice();
    };
    // One second before the start costs the full 100, the first second costs 60, the last second
    // of 29 February still costs 60, and the next second is back at 100.
    EXPECT_THAT(each(std::array{kStart - 1, kStart, kEnd - 1, kEnd}, priceAt), ElementsAre(100, 60, 60, 100));
}

TEST_F(ItemTest, TheEquipmentListCountsOwnedCopiesAndPutsThemFirst) {
    logIn();
    Item* first = giveItem(kDagger, 1);
    giveItem(kOre, 2);
    giveItem(kDagger, 3);
    giveItem(kDagger, 4);
    // The result is dropped on purpose. A second call must start its count afresh, or the counter
    // below would read 6 instead of 3.
    objectManager().getGameEquipsWithType(EquipSubClass::Normal);

    const auto list = objectManager().getGameEquipsWithType(EquipSubClass::Normal);
    // The owned dagger comes first in spite of its low bear points; the two that are not owned
    // follow with the higher value first, 9 before 5. Three owned daggers make one entry,
    // represented by the copy that was given first.
    ASSERT_THAT(each(list, &Item::GetTableId), ElementsAre(kDagger, kAxe, kSword));
    EXPECT_EQ(list[0], first);
    EXPECT_EQ(list[0]->GetCounterNum(), 3);
}

TEST_F(ItemTest, AHeroIsOfferedWhatIsFreeOrBoundToItAndThenWhatItWears) {
    logIn();
    ObjectHero* hero = giveHero(1, 10);
    // The binding flag is derived from the owner, so kNoGuid means a free item and a hero's guid
    // means one bound to that hero.
    const auto give = [&](int tableId, std::uint64_t guid, X_GUID owner, bool worn) {
        Item* item = giveItem(tableId, guid);
        ItemData record;
        record.bind = !owner.isNone();
        record.owner = owner;
        record.equipped = worn;
        item->SetItemData(&record);
        return item;
    };
    Item* free = give(kAxe, 1, kNoGuid, false);
    Item* bound = give(kDagger, 2, hero->GetGUID(), false);
    give(kDagger, 3, X_GUID(11), false);
    give(kOre, 4, kNoGuid, false);
    Item* light = give(kDagger, 5, kNoGuid, true);
    Item* heavy = give(kSword, 6, kNoGuid, true);
    // Being worn is recorded on both sides: the item's record says so, and the hero's slot names
    // the item by guid.
    hero->SetEquip(0, X_GUID(5), true);
    hero->SetEquip(1, X_GUID(6), true);

    // The dagger bound to this hero precedes the stronger free axe. The worn pieces close the
    // list, sword before dagger by bear points 5 and 1. The dagger bound to hero 11 and the free
    // ore are absent.
    EXPECT_THAT(objectManager().getHeroCanUseEquips(hero), ElementsAre(bound, free, heavy, light));
}

TEST_F(ItemTest, RecipesShareOutTheBagAndOnlySomeAreAtTheSmith) {
    using enum EquipManufacture;
    // Rows 7 and 8 both make the sword, and the first one found decides its recipe. Row 7 asks for
    // the same book twice, in places 1 and 3, with place 2 left empty.
    table(TableId::EquipManufacture,
          {{7, {{Product, kSword}, {Material1, kBook}, {MaterialCount1, 3}, {Material3, kBook}, {MaterialCount3, 2}}},
           {8, {{Product, kSword}, {Material5, kDagger}, {AtSmith, 1}}},
           {9, {{Product, kAxe}, {Material1, kSword}, {AtSmith, 0}}}});
    table(TableId::EquipGuide, {{kDagger, {{EquipGuide::Product2, kSword}, {EquipGuide::Product8, kAxe}}}});
    logIn();
    giveItem(kBook, 1, 4);
    Item* dagger = giveItem(kDagger, 2);
    giveItem(kDagger, 3);
    Item* sword = giveItem(kSword, 4);

    const EquipMaker::Recipe recipe = EquipMaker::getMaterial(sword);
    EXPECT_EQ(recipe.cost, 0);
    // Both needs draw on one stock of 4 books. The first takes 3 and sees 4 owned; that leaves 1
    // for the second, which needs 2 and is therefore short. Counting the full stock for each need
    // would wrongly report both as met.
    ASSERT_THAT(each(recipe.materials, &stMaterialItem::owned), ElementsAre(4, 1));
    EXPECT_THAT(each(recipe.materials, &stMaterialItem::enough), ElementsAre(true, false));
    // Asking again must hand back the same object for a material, not a new one for each call.
    EXPECT_EQ(EquipMaker::getMaterial(sword).materials[0].item.get(), recipe.materials[0].item.get());
    EXPECT_THAT(EquipMaker::getMaterial(dagger).materials, IsEmpty());

    EXPECT_THAT(each(EquipMaker::getProduct(dagger), &Item::GetTableId), ElementsAre(kSword, kAxe));
    // Row 8 alone has AtSmith at 1; row 7 leaves it at -1 and row 9 sets 0, which is why the owned
    // sword is missing here. Of the two daggers the first stands for both.
    EXPECT_THAT(EquipMaker::getIronsmithEquip(), ElementsAre(dagger));
    EXPECT_EQ(EquipMaker::FindEquipWithId(kSword), 7);
    // The axe is a product but never a material, so the search by material ends with -1.
    EXPECT_EQ(EquipMaker::__FindEquipWithMaterialId(kAxe), -1);
}

TEST_F(ItemTest, EvolvingReadsTheRowOfTheNextQuality) {
    using enum HeroQuality;
    table(TableId::HeroAttr, {{3, {{HeroAttr::EvolveItem, kBook}, {HeroAttr::Level, 2}, {HeroAttr::Quality, 4}}}});
    // The hero's quality is 4, so what it needs to evolve is in row 5. Row 6 is there to show that
    // the row is picked by quality.
    table(TableId::HeroQuality,
          {{5, {{NeedBearPoint, 40}, {BearPointGain, 6}, {ItemCount, 3}}}, {6, {{NeedBearPoint, 9}}}});
    table(TableId::HeroExp, {{2, {{HeroExp::MaxBearPoint5, 55}}}});
    table(TableId::EquipRecommend, {{32, {{EquipRecommend::Equip2, kSword}}}});
    logIn();
    ObjectHero* hero = giveHero(3, 10);
    giveItem(kBook, 1, 3);

    EXPECT_EQ(HeroUpgrade::getUpgradeNeedBearPoint(hero), 40);
    // This limit comes from another table: the row for the hero's level, 2, and the column for the
    // next quality, 5.
    EXPECT_EQ(HeroUpgrade::getUpgradeInfo(hero).maxBearPoints, 55);
    EXPECT_EQ(HeroUpgrade::getUpgradeInfo(hero).bearPointsGained, 6);
    EXPECT_TRUE(HeroUpgrade::getUpgradeItem(hero).value().enough());
    // One filled cell yields one filled entry at index 6 of 20. Empty places stay in the list as
    // null, so an index keeps its meaning and callers must check each entry.
    const auto recommended = HeroUpgrade::getRecommendItem(hero);
    ASSERT_TRUE(recommended[6]);
    EXPECT_EQ(std::ranges::count(recommended, nullptr), 19);

    // Neither row supplies a need for this quality, and the answer is 0 rather than -1.
    hero->SetQuality(EM_HERO_QUALITY_TYPE::B);
    EXPECT_EQ(HeroUpgrade::getUpgradeNeedBearPoint(hero), 0);
}

TEST_F(ItemTest, SkillBooksCountAgainstTheNextLevelsBase) {
    // Both books are worth 5, and the tome counts double for skills of group 7, the group being
    // the skill id divided by 100.
    table(TableId::CommonItem, {{kBook, {{CommonItem::SkillRate, 5}}},
                                {kTome, {{CommonItem::SkillRate, 5}, {CommonItem::SkillDoubleGroup, 7}}}});
    table(TableId::Skill, {{701}, {702, {{SkillColumn::RateBase, 200}}}, {703, {{SkillColumn::RateBase, 0}}}, {801}});
    logIn();
    const std::vector<ItemCommon*> books{static_cast<ItemCommon*>(giveItem(kBook, 1)), nullptr,
                                         static_cast<ItemCommon*>(giveItem(kTome, 2))};
    const auto rateOf = [&](int skillId) {
        ObjectSkill skill(kNoGuid);
        skill.SetTableId(skillId);
        return GameHelper::getSkillLevelRate(&skill, books);
    };
    // For 701 the books give 5 + 10 = 15, and the next level's base of 200 turns that into 15 *
    // 100 / 200 = 7, rounded down. For 702 the next base is 0, which gives 0 instead of a division
    // by zero. 703 has no next row and keeps 15. 801 is in group 8, so nothing doubles and 10
    // remains. The null book is passed over.
    EXPECT_THAT(each(std::array{701, 702, 703, 801}, rateOf), ElementsAre(7, 0, 15, 10));
}

TEST_F(ItemTest, PurchasesBadgesAndTheSchoolReadTheirTables) {
    table(
        TableId::BuyBearPointHuoDong,
        {{1,
          {{BuyBearPointHuoDong::Price, -5}, {BuyBearPointHuoDong::Level, 8}, {BuyBearPointHuoDong::BearPoints, 30}}}});
    using enum SkillColumn;
    table(TableId::Skill, {{100, {{Level, 3}}}, {200, {{Level, 4}}}, {300, {{Level, 6}}}, {400, {{Level, 7}}}});
    table(TableId::HeroAttr, {{1, {{HeroAttr::Skill1, 100}, {HeroAttr::Skill2, 400}}},
                              {2, {{HeroAttr::Skill1, 400}, {HeroAttr::Skill2, 300}}},
                              {3, {{HeroAttr::Skill1, 200}}}});
    logIn();
    giveHero(1, 10);
    ObjectHero* second = giveHero(2, 11);
    ObjectHero* third = giveHero(3, 12);

    const auto offer = GameHelper::getBuyBearPointCost(1);
    ASSERT_TRUE(offer);
    // The table holds -5, and a negative price is raised to 0 so that a purchase can never pay
    // out.
    EXPECT_EQ(offer->price, 0);
    EXPECT_EQ(offer->levelNeeded, 8);
    EXPECT_EQ(offer->amount, 30);
    EXPECT_FALSE(GameHelper::getBuyBearPointCost(2));
    EXPECT_EQ(GameHelper::GetHeroExpByLevel(1), 0);

    // The last four grades border the two runs that have a badge, and each gives an empty name.
    const std::pair<int, std::string_view> badges[] = {{2, "zb_level2.png"},
                                                       {5, "zb_level5.png"},
                                                       {-3, "zb_juanzhou.png"},
                                                       {-2, "zb_suipian.png"},
                                                       {1, ""},
                                                       {-1, ""},
                                                       {6, ""},
                                                       {-4, ""}};
    for (const auto& [grade, picture] : badges) EXPECT_EQ(GameHelper::gradeBadgePicture(grade), picture) << grade;

    // Skill levels 4 and 6 qualify a hero while 3 and 7 do not. Hero 1 has 3 and 7 and is left
    // out; hero 2 gets in through its second skill alone, at level 6.
    EXPECT_THAT(GameHelper::getMasterSchoolHero(), ElementsAre(second, third));
}

TEST_F(ItemTest, AnUnknownColourLooksLikeTheFirst) {
    EXPECT_EQ(GameHelper::GetHeroColorById(1), "");
    // Row 4 is deliberately listed ahead of row 1: the fallback for an unknown id is the first row
    // in table order, not the one with the lowest id.
    table(TableId::HeroColor, {{4, {{HeroColor::Frame, "first.png"}}}, {1, {{HeroColor::Frame, "one.png"}}}});
    EXPECT_EQ(GameHelper::GetHeroColorById(1), "one.png");
    EXPECT_EQ(GameHelper::GetHeroColorById(9), "first.png");
}

}  // namespace
