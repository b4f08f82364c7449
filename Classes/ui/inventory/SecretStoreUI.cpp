/*
 * Lists the goods of one shop and sells them for coins. A tap on an item opens a purchase dialog
 * with the view as its delegate, and the answer comes back to dialogDidClick, which sends the
 * order or offers a recharge. The update event refreshes the status bar alone and does not rebuild
 * the list.
 */
#include "ui/inventory/SecretStoreUI.h"

#include "core/SoundSystem.h"
#include "data/DataPool.h"
#include "data/item/ShopData.h"
#include "data/object/PlayerData.h"
#include "framework/Compose.h"
#include "framework/dialog/DialogBuyView.h"
#include "net/SendLogicPacket.h"
#include "ui/element/ShopList.h"
#include "ui/element/ShopTabs.h"

using namespace engine;

namespace {

constexpr auto kShop = EM_SHOP_IDTYPE::SecretStore;
constexpr RowList::Shape kList{.corner = {0.06f, 0.166f}, .height = 0.52f, .rowHeight = 0.175f};

}  // namespace

void SecretStoreUI::CareEvent() {
    showOn(GAME_EVENT_SECRETSTORE_SHOW);
    on(GAME_EVENT_SECRETSTORE_UPDATA, [this](const tGameEventData&) {
        if (auto* store = shownView<SecretStoreUIView>()) store->updateStatusBar();
    });
}

void SecretStoreUI::OnCreate() {
    loadLayout<SecretStoreUIViewLoader>("SecretStore.ccbi", "SecretStoreUIView");
}

void SecretStoreUIView::bind(Bindings& layout) {
    layout.member("mMainStatus", mMainStatus);
    bindShopTabs(layout, ShopTab::Store);
}

void SecretStoreUIView::onDataUpdate(bool redraw) {
    mMainStatus->onDataUpdate(redraw);
    // An empty shop keeps whatever list is there, as the return comes before discard.
    if (!redraw || shopData().GetShopSize(kShop) < 1) return;
    discard(mList);
    mList = addChild(ShopList::create(kList, kShop, [this](Item& item) { buyCallBack(item); }));
}

void SecretStoreUIView::buyCallBack(Item& item) {
    addChild(DialogBuyView::createDialog(&item, this, EM_SHOP_MONEY_TYPE::Coin), ModalDialogView::kZOrder);
    SoundSystem::playClickEffect();
}

void SecretStoreUIView::dialogDidClick(int, ModalDialogView* dialog) {
    const auto& order = dynamic_cast<const DialogBuyView&>(*dialog);
    // Coins that just cover the price are enough: with 100 coins a total of 100 is ordered, while
    // 101 leads to the offer.
    if (order.totalPrice() > playerData().coin) {
        // One step above the purchase dialog, which is still open at this point and closes only
        // below.
        offerRecharge(this)->setZOrder(ModalDialogView::kZOrder + 1);
    } else {
        SendLogicPacket::BuyItem(kShop, order.getItem(), order.getMatNum());
    }
    dialog->closeDialogView();
}
