// Gems for real money and, further down the same list, coins and wood for gems.
#pragma once

#include "core/table/Row.h"
#include "framework/UI.h"
#include "framework/dialog/ModalDialogDelegate.h"
#include "ui/element/MainStatusView.h"
#include "ui/element/RowList.h"

class rechargeUI final : public UI {
public:
    rechargeUI() : UI({.className = "rechargeUI"}) {}

private:
    void CareEvent() override;
    void OnCreate() override;

    // Both opening events come through here. The update event does not, and so leaves the scroll
    // flag alone.
    void open(bool scrollToExchanges);
};

class rechargeUIView final : public BaseView, private ModalDialogDelegate {
public:
    void onDataUpdate(bool redraw) override;

private:
    // An id may occur in both tables, so an offer id has a meaning only together with this value.
    enum class Question { Purchase, Exchange };

    void bind(engine::Bindings& layout) override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    void addChargeRow(std::size_t row, Row charge);
    void addExchangeRow(std::size_t row, Row exchange);
    // Takes the number of rows to pass and not the index of a row.
    void scrollPast(int chargeRows);

    void buyCallBack(int chargeId);
    void exChangeCallBack(int exchangeId);
    void confirm(Question question, std::string_view text, int offerId);

    engine::RefPtr<MainStatusView> mMainStatus;
    // Null until a redraw has found a charge row. addChargeRow, addExchangeRow and scrollPast
    // dereference it, so they may run only after onDataUpdate has created it.
    engine::RefPtr<RowList> mList;
};

using rechargeUIViewLoader = ViewLoader<rechargeUIView>;
