#include "ui/base/WoodShopUIViewHandle.h"

#include "core/SoundSystem.h"
#include "core/Text.h"
#include "data/DataPool.h"
#include "data/item/Item.h"
#include "data/item/ShopData.h"
#include "data/object/PlayerData.h"
#include "framework/Compose.h"
#include "framework/dialog/DialogBuyView.h"
#include "net/SendLogicPacket.h"
#include "ui/base/heroBaseActivityUI.h"
#include "ui/element/ItemIcon.h"

using namespace engine;

namespace {

constexpr RowList::Shape kShape{.corner = {0.05f, 0.02f}, .height = 0.6f, .rowHeight = 0.175f};

}  // namespace

void WoodShopUIViewHandle::bind(Bindings& layout) {
    layout.member("mLayerShop", mLayerShop);
    layout.member("mShopWood", mShopWood);
}

void WoodShopUIViewHandle::ShopUpdate() {
    ownerView().present(*mLayerShop);
    mShopWood->setText(concat(playerData().wood));
    const std::vector<Item*> goods = shopData().getItems(EM_SHOP_IDTYPE::WoodShop);
    if (goods.empty()) return;

    discard(mShopList);
    mShopList = mLayerShop->addChild(RowList::create(kShape, goods.size()));
    for (std::size_t row = 0; row < goods.size(); ++row) addRow(row, *goods[row]);
}

void WoodShopUIViewHandle::addRow(std::size_t row, Item& good) {
    Node* rows = mShopList->container();
    const Point point = mShopList->addRowFrame(row);
    addItemIcon(rows, good, point + windowAt(-0.27f, -0.003f), {.frameScale = 1.15f});
    addText(rows, good.GetName(), point + windowAt(-0.18f, 0.055f), {.color = palette::kGold, .anchor = anchor::kLeft});
    addText(rows, good.GetInfo(), point + windowAt(-0.18f, -0.01f),
            {.size = 20, .color = palette::kLime, .anchor = anchor::kLeft, .box = windowPart(0.5f, 0.08f)});
    addPicture(rows, "wood.png", point + windowAt(-0.15f, -0.04f));
    addText(rows, concat(good.GetPrice()), point + windowAt(-0.115f, -0.042f), {.anchor = anchor::kLeft});

    const auto buy = [this, handle = Handle(&good)] { buyCallBack(handle); };
    addCaptionedButton(mShopList->menu(), "n_pur_text.png", point + windowAt(0.225f, -0.04f), buy, 0.7f);
}

void WoodShopUIViewHandle::buyCallBack(Item* good) {
    if (!good) return;
    ownerView().addChild(DialogBuyView::createDialog(good, this, EM_SHOP_MONEY_TYPE::Wood), ModalDialogView::kZOrder);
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
