// The store, which sells its goods for coins.
#pragma once

#include "framework/UI.h"
#include "framework/dialog/ModalDialogDelegate.h"
#include "ui/element/MainStatusView.h"
#include "ui/element/RowList.h"

class Item;

class SecretStoreUI final : public UI {
public:
    SecretStoreUI() : UI({.className = "SecretStoreUI"}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

class SecretStoreUIView final : public BaseView, private ModalDialogDelegate {
public:
    void onDataUpdate(bool redraw) override;
    // Leaves the list where the player has scrolled it.
    void updateStatusBar() { mMainStatus->onDataUpdate(true); }

private:
    void bind(engine::Bindings& layout) override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    // Only opens the dialog. The order itself goes out from dialogDidClick.
    void buyCallBack(Item& item);

    // Taken from the layout in bind, which must have run before onDataUpdate or updateStatusBar
    // uses it.
    engine::RefPtr<MainStatusView> mMainStatus;
    // Null until a redraw has found goods in the shop. A redraw replaces the list as a whole
    // instead of changing its rows.
    engine::RefPtr<RowList> mList;
};

using SecretStoreUIViewLoader = ViewLoader<SecretStoreUIView>;
