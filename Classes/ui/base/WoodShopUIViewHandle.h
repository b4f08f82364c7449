// The wood shop: a list of goods that are paid for in wood.
#pragma once

#include "framework/dialog/ModalDialogDelegate.h"
#include "ui/base/HeroBaseActivityUIViewHandle.h"
#include "ui/element/RowList.h"

class Item;

// The delegate base is private, so only the class itself can pass itself to a dialog as its
// listener, as buyCallBack does.
class WoodShopUIViewHandle final : public HeroBaseActivityUIViewHandle, private ModalDialogDelegate {
public:
    using HeroBaseActivityUIViewHandle::HeroBaseActivityUIViewHandle;

    void bind(engine::Bindings& layout) override;
    void SetLayerDisable() override { mLayerShop->setVisible(false); }
    void ShopUpdate();

private:
    void buyCallBack(Item& good);
    ModalDialogView* lowerOnPage(ModalDialogView* dialog) const;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    engine::RefPtr<engine::Layer> mLayerShop;
    // Kept so that the next ShopUpdate can take the old list away before it adds a new one.
    engine::RefPtr<RowList> mShopList;
};
