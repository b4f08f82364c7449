/*
 * Builds the purchase dialog from the pieces of ModalDialogView and keeps the count. The plus and
 * minus buttons change mCount, and showCount() then writes both the count and the price.
 */
#include "framework/dialog/DialogBuyView.h"

#include "core/SoundSystem.h"
#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/item/Item.h"
#include "framework/Compose.h"
#include "framework/widget/HoldMenuEx.h"

DialogBuyView::DialogBuyView(Item* item, ModalDialogDelegate* delegate, EM_SHOP_MONEY_TYPE money)
    : ModalDialogView(delegate, DialogModel::OkCancel), mItem(item), mMoney(money) {
    addBackground(1.5f);
    addTitle("buy_title.png");
    addMessage(langText(Text::BuyHowMany, item ? item->GetName() : ""), 0.8f, 0.51f);
    mPriceLabel = addMessage("", 0.8f, 0.475f);
    addPicture(this, "subTitleBK.png", windowAt(0.5f, 0.49f))->setScaleX(1.4f);
    mCountLabel = addMessage("", 0.3f, 0.4f);

    // This supplies the menu that the two count buttons below are added to, so it comes first.
    addButtons(HoldMenuEx::create(), 0.38f);
    addButton(menu(), "n_sub_button.png", windowAt(0.3f, 0.49f), [this] { subCallBack(); });
    addButton(menu(), "n_add_button.png", windowAt(0.7f, 0.49f), [this] { addCallBack(); });
    // Fills the two labels, which have to exist by now, with the starting count of 1.
    showCount();
}

DialogBuyView* DialogBuyView::createDialog(Item* item, ModalDialogDelegate* delegate, EM_SHOP_MONEY_TYPE money) {
    return engine::make<DialogBuyView>(item, delegate, money);
}

std::int64_t DialogBuyView::totalPrice() const {
    // Widened before multiplying: 50,000 pieces at 50,000 each make 2,500,000,000, more than a
    // 32-bit int holds.
    return mItem ? std::int64_t{mItem->GetPrice()} * mCount : 0;
}

void DialogBuyView::addCallBack() {
    ++mCount;
    showCount();
    SoundSystem::playClickEffect();
}

void DialogBuyView::subCallBack() {
    if (mCount > 0) --mCount;
    showCount();
    SoundSystem::playClickEffect();
}

void DialogBuyView::showCount() {
    mCountLabel->setText(std::to_string(mCount));
    // Without an item the number is left out, but the unit stays.
    mPriceLabel->setText(langText(Text::TotalPrice) + " " + (mItem ? std::to_string(totalPrice()) : "") +
                         langText(mMoney == EM_SHOP_MONEY_TYPE::Coin ? Text::CoinUnit : Text::Wood));
}
