/*
 * Checks the store, the selling screen, the bag, the item browser with its details and the wood
 * exchange, mostly by scripts that tap through the running game. The tests set coins, prices or
 * stock directly in the shared data objects, open a screen by its event, and compare the counts
 * before and after. Many cases sit right at a limit or change the stock between a question and its
 * answer. The fixture supplies opening, ordering and destroying; SaleChoice is also tested without
 * a screen.
 */
#include <algorithm>
#include <limits>

#include <gmock/gmock.h>

#include "core/EventSystem.h"
#include "core/Tables.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "data/DataPool.h"
#include "data/activity/WoodsData.h"
#include "data/item/ItemEquip.h"
#include "data/item/SelfBagData.h"
#include "data/item/ShopData.h"
#include "data/object/ObjectManager.h"
#include "data/object/PlayerData.h"
#include "framework/BaseView.h"
#include "framework/Palette.h"
#include "framework/UI.h"
#include "framework/UISystem.h"
#include "tests/support/SceneSearch.h"
#include "tests/support/VeteranTest.h"
#include "ui/inventory/SaleChoice.h"

namespace {

using testing::AllOf;
using testing::Each;
using testing::IsEmpty;
using testing::Not;

constexpr int kOre = 10'010'001;
// What the first goods of the secret store deliver, so its count in the bag tells whether an order
// went through.
constexpr int kEmberStone = 12'040'010;

class InventoryScreens : public VeteranTest {
protected:
    void open(GAME_EVENT_ID screen) {
        pushEvent(screen);
        play("wait 1.2");
    }

    // The dialog starts at a quantity of one, and two taps on the plus button make it three.
    void orderThreeOfTheFirstGoods() {
        open(GAME_EVENT_SECRETSTORE_SHOW);
        play("tap n_pur_text.png\n tap n_add_button.png\n tap n_add_button.png\n tap n_dailog_ok.png");
    }

    // Returns right after the deletion, so the loop doesn't go on over a bag that has changed.
    // FAIL ends this helper but not the calling test, which goes on with the failure recorded.
    static void destroyFirst(int tableId, EM_ITEM_CONTAINER_TYPE bag) {
        for (const Item* item : bagData().getItems(bag)) {
            if (item->GetTableId() != tableId) continue;
            bagData().DelItemFromBag(item->GetItemVectorPos(), bag, true);
            return;
        }
        FAIL() << "the bag holds no " << tableId;
    }
};

TEST_F(InventoryScreens, TheStoreSendsOnlyWhatTheCoinsCover) {
    const int before = bagData().getItemNumByTableId(kEmberStone);
    Item* goods = shopData().getItem(EM_SHOP_IDTYPE::SecretStore, 0);
    // One coin short of three pieces at 100. Nothing is bought in the loop, so the same sum serves
    // both prices.
    playerData().coin = 299;
    // In 32 bits, three at the second price would cost 2.
    for (const int price : {100, 1'431'655'766}) {
        // Set before the store is opened, so the order is made at the new price.
        goods->SetPrice(price, {});
        orderThreeOfTheFirstGoods();
        play("expect \"enough Coins\"\n tap n_dailog_ok.png\n wait 1\n expect rechargeUI\n expect exchange_1.png");
        EXPECT_EQ(bagData().getItemNumByTableId(kEmberStone), before);
    }

    goods->SetPrice(100, {});
    // Exactly three times 100: a sum that just covers the order is enough.
    playerData().coin = 300;
    orderThreeOfTheFirstGoods();
    EXPECT_EQ(bagData().getItemNumByTableId(kEmberStone), before + 3);
}

TEST_F(InventoryScreens, ASaleLeavesOutWornPiecesAndAddsUpBeyond32Bits) {
    SaleChoice choice = SaleChoice::fromBag();
    for (SaleChoice::Lot& lot : choice.lots) {
        // Chooses everything owned, worn pieces included, so that leaving those out is up to
        // chosenPieces and totalPrice.
        lot.chosen = lot.owned();
        lot.price = std::numeric_limits<int>::max();
    }
    const std::vector<ItemEquip*> all = bagData().getEquips();
    const auto spare = std::ranges::count(all, false, &ItemEquip::isEquiped);
    // At least one piece must be worn, or the test could not show that worn pieces are left out.
    ASSERT_LT(spare, std::ssize(all));
    EXPECT_EQ(std::ssize(choice.chosenPieces()), spare);
    // Two pieces at 2,147,483,647 already make 4,294,967,294, so the product is formed in 64 bits
    // here as well.
    EXPECT_EQ(choice.totalPrice(), spare * std::int64_t{std::numeric_limits<int>::max()});
}

TEST_F(InventoryScreens, AStaleChoiceSendsNothing) {
    const int coins = playerData().coin;
    // The ore vanishes while the sale question is open, first with the screen left as it was and
    // then with it updated before the answer. Each pass destroys one entry of ore, so the bag must
    // start with at least two.
    for (const bool redrawn : {false, true}) {
        open(GAME_EVENT_EQUIPMENT_SELL_SHOW);
        play("tap n_add_button.png\n tap n_add_button.png\n tap onButtonEquipSell\n expect \"for 40 Coins\"");
        destroyFirst(kOre, EM_ITEM_CONTAINER_TYPE::EquipBag);
        if (redrawn) pushEventNow(GAME_EVENT_EQUIPMENT_SELL_UPDATA);
        play("tap n_dailog_ok.png\n expect not n_dailog_ok.png");
        EXPECT_EQ(playerData().coin, coins);
    }

    open(GAME_EVENT_BAGOWN_SHOW);
    destroyFirst(12'040'001, EM_ITEM_CONTAINER_TYPE::ItemBag);
    play("tap n_use_text.png\n expect not giftDetailUI");
}

TEST_F(InventoryScreens, TheBrowserRemembersItsPageUntilAnotherKindIsChosen) {
    open(GAME_EVENT_EQUIPMENTALL_SHOW);
    play("tap onButtonEquip2\n drag 500,500 100,500\n wait 1\n expect not gear_1_3.png");
    open(GAME_EVENT_MAINPAGE_SHOW);
    open(GAME_EVENT_EQUIPMENTALL_SHOW);
    // Choosing the kind that is already open keeps the page. Going to another kind and back
    // returns to the first page.
    play(R"(expect gear_8_6.png
            tap onButtonEquip2
            expect gear_8_6.png
            tap onButtonEquip0
            tap onButtonEquip2
            expect gear_1_3.png)");
}

TEST_F(InventoryScreens, GradeBadgesStayBrightOnDimmedPieces) {
    const auto badgesOnDimmedPieces = [] {
        // Asks for the front screen at each call, so the second use below reads the inspect screen
        // and not the browser.
        const BaseView* front = UISystem::GetSingleton()->getCurrentHanlerUi()->view();
        return tintsOfMarksOn(gradeBadgePictures(), palette::kDimmed, *front);
    };
    // Relics that the veteran lacks, and then the materials that it lacks for one of them.
    open(GAME_EVENT_EQUIPMENTALL_SHOW);
    play("tap onButtonEquip2");
    // Each accepts an empty list, so the check for emptiness is what proves that there were badges
    // on dimmed pieces.
    EXPECT_THAT(badgesOnDimmedPieces(), AllOf(Not(IsEmpty()), Each(palette::kWhite)));
    play("tap equipmentBK.png#10\nuntil EquipmentInspectUI");
    EXPECT_THAT(badgesOnDimmedPieces(), AllOf(Not(IsEmpty()), Each(palette::kWhite)));
}

TEST_F(InventoryScreens, ClosingTheDetailsLeavesNoDisplayItemSelected) {
    open(GAME_EVENT_EQUIPMENTALL_SHOW);
    // Looks at two pieces in a row before closing, so the selection has been replaced once by the
    // time it must be cleared.
    play("tap gear_1_1.png\n tap gear_1_2.png\n tap onButtonClose");
    EXPECT_EQ(dataPool().m_pSelectItem.get(), nullptr);

    const int ore = bagData().getItemNumByTableId(kOre);
    // Opened with nothing selected: composing and fetching must do nothing, and the ore must not
    // be spent.
    open(GAME_EVENT_EQUIPMENTINSPECT_SHOW);
    play("tap onButtonCompose\n tap onButtonGetEquip\n expect EquipmentInspectUI");
    EXPECT_EQ(bagData().getItemNumByTableId(kOre), ore);
}

TEST_F(InventoryScreens, TheWoodExchangeIsLimitedByTheOwnGrovesLevel) {
    SelfWoodData& grove = woodsData().own;
    const int capacity = findRow(TableId::Wood, grove.level).integer(Wood::Capacity);
    const int gems = playerData().gem;
    open(GAME_EVENT_RECHARGE_SHOW);

    // The limit follows the grove's level. Raising this field by five must give no extra room, and
    // setting it to 1 below must take none away.
    grove.upgradePlayerLevel = grove.level + 5;
    grove.storedWood = playerData().wood = capacity;
    play(R"(tap n_recharge_text.png#3
            expect "can't hold it all"
            tap n_dailog_ok.png
            expect "holds no more"
            expect "can't hold it all")");
    EXPECT_EQ(playerData().gem, gems);

    grove.upgradePlayerLevel = 1;
    // Room for a single unit is enough: the question left open above can now be confirmed, and
    // gems are spent.
    playerData().wood = capacity - 1;
    play("tap n_dailog_ok.png\n expect not n_dailog_ok.png");
    EXPECT_LT(playerData().gem, gems);
}

}  // namespace
