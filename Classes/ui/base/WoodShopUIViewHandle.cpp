/*
 * Draws the wood shop page and carries a purchase from the tapped good to the server. ShopUpdate
 * builds the list, whose callback opens a buy dialog on the page's layer. The dialog reports back
 * to this object, and dialogDidClick then either sends the order or, when the wood falls short,
 * offers a recharge instead.
 */
#include "ui/base/WoodShopUIViewHandle.h"

#include "core/SoundSystem.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/item/ShopData.h"
#include "data/object/PlayerData.h"
#include "framework/Compose.h"
#include "framework/dialog/DialogBuyView.h"
#include "net/SendLogicPacket.h"
#include "ui/base/heroBaseActivityUI.h"
#include "ui/element/ShopList.h"

using namespace engine;

namespace {

constexpr RowList::Shape kShape{.corner = {0.05f, 0.02f}, .height = 0.6f, .rowHeight = 0.175f, .headroom = 0.0125f};
// The page's dialogs lie on its layer, a quarter of its height lower than the layer itself.
constexpr int kOrderZ = 100;
constexpr int kRechargeOfferZ = 11;
constexpr float kDialogDrop = -0.25f;

}  // namespace

void WoodShopUIViewHandle::bind(Bindings& layout) {
    layout.member("mLayerShop", mLayerShop);
}

void WoodShopUIViewHandle::ShopUpdate() {
    ownerView().present(*mLayerShop);
    // An empty shop leaves the goods of the last draw in place.
    if (shopData().GetShopSize(EM_SHOP_IDTYPE::WoodShop) < 1) return;
    discard(mShopList);
    mShopList = mLayerShop->addChild(
        ShopList::create(kShape, EM_SHOP_IDTYPE::WoodShop, [this](Item& good) { buyCallBack(good); }));
}

void WoodShopUIViewHandle::buyCallBack(Item& good) {
    lowerOnPage(mLayerShop->addChild(DialogBuyView::createDialog(&good, this, EM_SHOP_MONEY_TYPE::Wood), kOrderZ));
    SoundSystem::playClickEffect();
}

ModalDialogView* WoodShopUIViewHandle::lowerOnPage(ModalDialogView* dialog) const {
    dialog->setPositionY(kDialogDrop * mLayerShop->height());
    return dialog;
}

void WoodShopUIViewHandle::dialogDidClick(int, ModalDialogView* dialog) {
    // A cast to a reference throws std::bad_cast for any other kind of dialog, so only buy dialogs
    // may report here.
    const auto& order = dynamic_cast<const DialogBuyView&>(*dialog);
    // A price equal to the wood at hand still goes through: 500 of 500 is ordered, 501 leads to
    // the offer.
    if (order.totalPrice() > playerData().wood) {
        lowerOnPage(offerRecharge(mLayerShop, Text::OfferRechargeForWoodShop))->setZOrder(kRechargeOfferZ);
    } else {
        SendLogicPacket::BuyItem(EM_SHOP_IDTYPE::WoodShop, order.getItem(), order.getMatNum());
    }
    // Comes last on both paths because order refers to this same dialog.
    dialog->closeDialogView();
}
