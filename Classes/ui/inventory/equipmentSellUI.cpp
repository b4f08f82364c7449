/*
 * Lets the player count out spare equipment and sell it. Each redraw takes a new SaleChoice from
 * the bag and builds a row for each lot, and the row number is the index into both mChoice.lots
 * and mCounters. The plus and minus buttons change the count in the lot, and showCount carries it
 * over to the labels and buttons. The sell button asks for confirmation first, and the answer
 * sends the chosen pieces.
 */
#include "ui/inventory/equipmentSellUI.h"

#include <algorithm>

#include "core/SoundSystem.h"
#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/item/ItemEquip.h"
#include "engine/base/Log.h"
#include "framework/Compose.h"
#include "framework/dialog/ModalDialogView.h"
#include "framework/widget/HoldMenuEx.h"
#include "net/SendLogicPacket.h"
#include "ui/element/ItemIcon.h"

using namespace engine;

namespace {

constexpr RowList::Shape kList{.corner = {0.06f, 0.191f}, .height = 0.615f, .rowHeight = 0.17f};
constexpr TextStyle kGoldLine{.color = palette::kGold, .anchor = anchor::kLeft};

// The returned handler holds the kind by value, since it runs after browse has returned.
TapHandler browse(EquipSubClass kind) {
    return [kind] {
        pushEvent(GAME_EVENT_EQUIPMENTALL_SHOW, {concat(kind)});
        SoundSystem::playClickEffect();
    };
}

}  // namespace

void equipmentSellUI::CareEvent() {
    showOn(GAME_EVENT_EQUIPMENT_SELL_SHOW);
    updateOn(GAME_EVENT_EQUIPMENT_SELL_UPDATA);
}

void equipmentSellUI::OnCreate() {
    loadLayout<equipmentSellUIViewLoader>("EquipmentSell.ccbi", "equipmentSellUIView", BarLoaders::Navigation);
}

void equipmentSellUIView::bind(Bindings& layout) {
    layout.menu("onButtonEquip0", browse(EquipSubClass::Normal));
    layout.menu("onButtonEquip1", browse(EquipSubClass::Material));
    layout.menu("onButtonEquip2", browse(EquipSubClass::Advanced));
    layout.menu("onButtonEquipSell", &equipmentSellUIView::onButtonEquipSell);
}

void equipmentSellUIView::onDataUpdate(bool redraw) {
    if (!redraw) return;
    // The buttons of the old list carry row numbers of the old choice, so the list goes before the
    // choice is replaced.
    discard(mList);
    mChoice = SaleChoice::fromBag();
    // The row builder indexes both the lots and the counters, so both need their full size before
    // the list is created.
    mCounters.assign(mChoice.lots.size(), {});
    const auto buildRow = [this](RowList& list, std::size_t row) { addRow(list, row); };
    mList = addChild(RowList::create(kList, mChoice.lots.size(), buildRow, HoldMenuEx::create()));
}

void equipmentSellUIView::addRow(RowList& list, std::size_t row) {
    const SaleChoice::Lot& lot = mChoice.lots[row];
    // A lot has at least one piece, so front() is valid, but its handle reads as null once the
    // piece is gone. Such a row stays blank, and its Counter keeps null pointers that nothing
    // uses, as the row has no buttons.
    const Item* piece = lot.pieces.front();
    if (!piece) return;

    const Point point = list.addRowFrame(row);
    Node* rows = list.container();
    addItemIcon(rows, *piece, point + windowAt(-0.28f, 0), {.frameScale = kRoomyFrame});
    addText(rows, piece->GetName(), point + windowAt(-0.2f, 0.044f),
            {.color = palette::kLime, .anchor = anchor::kLeft});
    addText(rows, langText(Text::SellChosen), point + windowAt(-0.2f, 0), kGoldLine);
    addText(rows, langText(Text::SalePrice), point + windowAt(-0.2f, -0.069f),
            {.color = palette::kGold, .anchor = anchor::kLeft, .box = windowPart(0.68f, 0.08f)});
    addPicture(rows, "goldCoin.png", point + windowAt(-0.02f, -0.044f));
    addText(rows, std::to_string(lot.price), point + windowAt(0.01f, -0.043f), kGoldLine);
    addCounter(list, row);
}

void equipmentSellUIView::addCounter(RowList& list, std::size_t row) {
    const Point point = list.rowPoint(row);
    const auto addStep = [&](std::string_view picture, float across, int change) {
        // The button's handler copies row and change, because it outlives this call. The outer
        // lambda may capture by reference, as it is used only in here.
        return addButton(list.menu(), picture, point + windowAt(across, 0),
                         [this, row, change] { changeCount(row, change); });
    };
    mCounters[row] = {
        .plus = addStep("n_add_button.png", 0.3f, 1),
        .minus = addStep("n_sub_button.png", 0.12f, -1),
        .chosenOfOwned = addGreenValue(list.container(), "", point + windowAt(-0.06f, 0), anchor::kLeft),
        .chosen = addText(list.container(), "", point + windowAt(0.21f, 0), {.color = palette::kGold}),
    };
    // Gives the two empty labels their first text and sets both buttons to suit a count of 0.
    showCount(row);
}

void equipmentSellUIView::changeCount(std::size_t row, int change) {
    SaleChoice::Lot& lot = mChoice.lots[row];
    // Keeps the count inside the lot, on which chosenPieces relies for its range. In a lot of 3, a
    // step up from 3 stays at 3 and a step down from 0 stays at 0.
    lot.chosen = std::clamp(lot.chosen + change, 0, lot.owned());
    showCount(row);
}

void equipmentSellUIView::showCount(std::size_t row) {
    const SaleChoice::Lot& lot = mChoice.lots[row];
    const Counter& counter = mCounters[row];
    setAvailable(counter.plus, lot.chosen < lot.owned());
    setAvailable(counter.minus, lot.chosen > 0);
    counter.chosenOfOwned->setText(concat(lot.chosen, "/", lot.owned()));
    counter.chosen->setText(std::to_string(lot.chosen));
}

void equipmentSellUIView::onButtonEquipSell() {
    // Empty in two cases: nothing has been counted out, or one of the chosen pieces has gone in
    // the meantime.
    if (mChoice.chosenPieces().empty()) {
        showMessage(this, langText(Text::NothingToSell));
    } else {
        askQuestion(this, langText(Text::ConfirmSell, mChoice.totalPrice()), this);
    }
    SoundSystem::playClickEffect();
}

void equipmentSellUIView::dialogDidClick(int, ModalDialogView* dialog) {
    // Gathered again and not kept from the time of the question, because pieces may have gone
    // while it was open.
    SendLogicPacket::SaleEquip(mChoice.chosenPieces());
    dialog->closeDialogView();
}
