// Selling spare equipment: a row for each kind, in which the player counts out how many are to go.
#pragma once

#include "engine/draw/BitmapLabel.h"
#include "engine/draw/SystemLabel.h"
#include "engine/widget/MenuItem.h"
#include "framework/UI.h"
#include "framework/dialog/ModalDialogDelegate.h"
#include "ui/element/RowList.h"
#include "ui/inventory/SaleChoice.h"

class equipmentSellUI final : public UI {
public:
    equipmentSellUI() : UI({.className = "equipmentSellUI"}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

class equipmentSellUIView final : public BaseView, private ModalDialogDelegate {
public:
    void onDataUpdate(bool redraw) override;

private:
    // What changes in a row with its count.
    struct Counter {
        engine::RefPtr<engine::MenuItem> plus;
        engine::RefPtr<engine::MenuItem> minus;
        engine::RefPtr<engine::BitmapLabel> chosenOfOwned;
        engine::RefPtr<engine::SystemLabel> chosen;
    };

    void bind(engine::Bindings& layout) override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    void addRow(RowList& list, std::size_t row);
    void addCounter(RowList& list, std::size_t row);
    void changeCount(std::size_t row, int change);
    void showCount(std::size_t row);
    void onButtonEquipSell();

    // A redraw starts it afresh, which leaves a question that is still open nothing to sell.
    SaleChoice mChoice;
    std::vector<Counter> mCounters;
    engine::RefPtr<RowList> mList;
};

using equipmentSellUIViewLoader = ViewLoader<equipmentSellUIView>;
