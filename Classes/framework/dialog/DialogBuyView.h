// Asks how many of a shop's item to buy, and shows what they cost.
#pragma once

#include <cstdint>

#include "core/Handle.h"
#include "data/item/ShopData.h"
#include "framework/dialog/ModalDialogView.h"

class DialogBuyView : public ModalDialogView {
public:
    DialogBuyView(Item* item, ModalDialogDelegate* delegate, EM_SHOP_MONEY_TYPE money);
    static DialogBuyView* createDialog(Item* item, ModalDialogDelegate* delegate, EM_SHOP_MONEY_TYPE money);

    // May be 0.
    int getMatNum() const { return mCount; }
    Item* getItem() const { return mItem; }
    std::int64_t totalPrice() const;

private:
    void addCallBack();
    void subCallBack();
    void showCount();

    Handle<Item> mItem;
    EM_SHOP_MONEY_TYPE mMoney;
    int mCount = 1;
    engine::RefPtr<engine::SystemLabel> mCountLabel;
    engine::RefPtr<engine::SystemLabel> mPriceLabel;
};
