#include "ui/base/WoodShopUIViewHandle.h"

#include "core/SoundSystem.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/object/PlayerData.h"
#include "framework/Compose.h"
#include "framework/dialog/DialogBuyView.h"
#include "net/SendLogicPacket.h"
#include "ui/base/heroBaseActivityUI.h"
#include "ui/element/ShopList.h"

using namespace engine;

namespace {

constexpr RowList::Shape kShape{.corner = {0.05f, 0.02f}, .height = 0.6f, .rowHeight = 0.175f, .headroom = 0.0125f};

}  // namespace

void WoodShopUIViewHandle::bind(Bindings& layout) {
    layout.member("mLayerShop", mLayerShop);
    layout.member("mShopWood", mShopWood);
}

void WoodShopUIViewHandle::ShopUpdate() {
    ownerView().present(*mLayerShop);
    mShopWood->setText(std::to_string(playerData().wood));
    discard(mShopList);
    mShopList = mLayerShop->addChild(
        ShopList::create(kShape, EM_SHOP_IDTYPE::WoodShop, [this](Item& good) { buyCallBack(good); }));
}

void WoodShopUIViewHandle::buyCallBack(Item& good) {
    ownerView().addChild(DialogBuyView::createDialog(&good, this, EM_SHOP_MONEY_TYPE::Wood), ModalDialogView::kZOrder);
    SoundSystem::playClickEffect();
}

void WoodShopUIViewHandle::dialogDidClick(int, ModalDialogView* dialog) {
    const auto& order = dynamic_cast<const DialogBuyView&>(*dialog);
    if (order.totalPrice() > playerData().wood) {
        offerRecharge(&ownerView(), Text::OfferRechargeForWoodShop);
    } else {
        SendLogicPacket::BuyItem(EM_SHOP_IDTYPE::WoodShop, order.getItem(), order.getMatNum());
    }
    dialog->closeDialogView();
}
