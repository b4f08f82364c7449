/*
 * Lists the rows of the Charge table and then those of the Exchange table as one column of offers.
 * A tap opens a question that carries the kind of offer as its tag and the row's id as its user
 * data, and dialogDidClick reads both back to send the matching request. Two events open the
 * screen, and they differ only in a flag in dataPool() that makes the redraw scroll past the
 * charges.
 */
#include "ui/inventory/rechargeUI.h"

#include <algorithm>
#include <cstdint>

#include "core/SoundSystem.h"
#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/platform/SdkHandler.h"
#include "core/table/CellValues.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/activity/WoodsData.h"
#include "data/object/PlayerData.h"
#include "framework/Compose.h"
#include "framework/dialog/ModalDialogView.h"
#include "net/SendLogicPacket.h"
#include "ui/element/ShopTabs.h"

using namespace engine;

namespace {

constexpr RowList::Shape kList{.corner = {0.06f, 0.166f}, .height = 0.52f, .rowHeight = 0.175f};
constexpr float kButtonScale = 0.7f;
constexpr float kScrollPerChargeRow = 202;
constexpr float kScrollSeconds = 1;

struct Offer {
    std::string icon;
    std::string name;
    std::string price;
    std::string note;
    // A fraction of the window width, as the two kinds of offer give their notes different room.
    float noteWidth;
};

// Draws a row of either kind. The caller formats the texts and supplies the handler, so nothing in
// here depends on the table.
void addOffer(RowList& list, std::size_t row, const Offer& offer, TapHandler onTap) {
    const Point point = list.addRowFrame(row);
    Node* rows = list.container();
    addPicture(rows, offer.icon, point + windowAt(-0.265f, -0.0015f));
    addCaptionedButton(list.menu(), "n_recharge_text.png", point + windowAt(0.25f, -0.03f), std::move(onTap),
                       kButtonScale);

    const Size line = windowPart(0.6f, 0.03f);
    addText(rows, offer.name, point + windowAt(-0.18f, 0.03f),
            {.color = palette::kLime, .anchor = anchor::kLeft, .box = line});
    addText(rows, offer.price, point + windowAt(0.33f, 0.03f),
            {.anchor = anchor::kRight, .box = line, .align = HAlign::Right});
    // The table uses kNoValue for an offer without a note, and the row then ends here.
    if (offer.note == kNoValue) return;
    addText(rows, offer.note, point + windowAt(-0.18f, -0.05f),
            {.color = palette::kGold, .anchor = anchor::kLeft, .box = windowPart(offer.noteWidth, 0.1f)});
}

ExchangeKind kindOf(Row exchange) {
    return ExchangeKind{exchange.integer(Exchange::Kind)};
}

// The base has no level until the server has described it.
bool wouldOverflowGrove(int wood) {
    const SelfWoodData& base = woodsData().own;
    // Added in 64 bits, so that two large amounts cannot overflow. With a capacity of 1000 and 900
    // stored, 100 more still fits and 101 does not.
    return base.level > 0 && std::int64_t{base.storedWood} + wood > base.capacity;
}

bool isGroveFull() {
    // A level of 0 is read as 1, so that there is a table row to look up before the base is known.
    const int level = std::max(woodsData().own.level, 1);
    return playerData().wood >= findRow(TableId::Wood, level).integer(Wood::Capacity);
}

}  // namespace

void rechargeUI::CareEvent() {
    on(GAME_EVENT_RECHARGE_SHOW, [this](const tGameEventData&) { open(true); });
    on(GAME_EVENT_RECHARGE_NORMAL_SHOW, [this](const tGameEventData&) { open(false); });
    updateOn(GAME_EVENT_RECHARGE_UPDATA);
}

void rechargeUI::OnCreate() {
    loadLayout<rechargeUIViewLoader>("Recharge.ccbi", "rechargeUIView");
}

void rechargeUI::open(bool scrollToExchanges) {
    // Set before Show, because onDataUpdate reads it whenever it rebuilds the list.
    dataPool().m_bRechargeScroll = scrollToExchanges;
    Show(true);
}

void rechargeUIView::bind(Bindings& layout) {
    layout.member("mMainStatus", mMainStatus);
    bindShopTabs(layout, ShopTab::Recharge);
}

void rechargeUIView::onDataUpdate(bool redraw) {
    mMainStatus->onDataUpdate(redraw);
    const Rows charges = rowsOf(TableId::Charge);
    const Rows exchanges = rowsOf(TableId::Exchange);
    // The status bar has been updated by now whatever happens. Without charge rows the old list
    // stays, even if there are exchanges.
    if (!redraw || charges.empty()) return;

    discard(mList);
    const int offers = charges.size() + exchanges.size();
    mList = addChild(RowList::create(kList, static_cast<std::size_t>(offers)));
    // One counter runs through both loops: with 6 charges and 4 exchanges, the charges take rows 0
    // to 5 and the exchanges rows 6 to 9.
    std::size_t row = 0;
    for (const Row charge : charges) addChargeRow(row++, charge);
    for (const Row exchange : exchanges) addExchangeRow(row++, exchange);
    if (dataPool().m_bRechargeScroll) scrollPast(charges.size());
}

void rechargeUIView::addChargeRow(std::size_t row, Row charge) {
    const Offer offer{.icon = charge.text(Charge::Icon),
                      .name = charge.text(Charge::Name),
                      .price = formatText(SdkHandler::getMoneyName1(), charge.integer(Charge::Price)),
                      .note = charge.text(Charge::Note),
                      .noteWidth = 0.35f};
    // The handler keeps the key and not the Row, and buyCallBack looks the row up again when the
    // button is tapped.
    addOffer(*mList, row, offer, [this, id = charge.key()] { buyCallBack(id); });
}

void rechargeUIView::addExchangeRow(std::size_t row, Row exchange) {
    const Offer offer{.icon = exchange.text(Exchange::Icon),
                      .name = exchange.text(Exchange::Name),
                      .price = langText(Text::ExchangePrice, exchange.integer(Exchange::Cost)),
                      .note = exchange.text(Exchange::Note),
                      .noteWidth = 0.38f};
    addOffer(*mList, row, offer, [this, id = exchange.key()] { exChangeCallBack(id); });
}

void rechargeUIView::scrollPast(int chargeRows) {
    // Six charge rows give 6 * 202 = 1212 units, which are then scaled to the height of the
    // window.
    const Point rise{0, static_cast<float>(chargeRows) * kScrollPerChargeRow * heightScale()};
    mList->setContentOffsetInDuration(mList->restingOffset(mList->contentOffset() + rise), kScrollSeconds);
}

void rechargeUIView::buyCallBack(int chargeId) {
    const Row charge = findRow(TableId::Charge, chargeId);
    // The pattern for the question comes from SdkHandler, which is given the price and then the
    // gems.
    confirm(Question::Purchase,
            formatText(SdkHandler::getMoneyName(), charge.integer(Charge::Price), charge.integer(Charge::Gems)),
            chargeId);
}

void rechargeUIView::exChangeCallBack(int exchangeId) {
    const Row exchange = findRow(TableId::Exchange, exchangeId);
    const int amount = exchange.integer(Exchange::Amount);
    const bool forCoins = kindOf(exchange) == ExchangeKind::Coins;
    std::string text = langText(Text::ConfirmExchange, exchange.integer(Exchange::Cost), amount,
                                langText(forCoins ? Text::Coins : Text::Wood));
    // Too much wood only adds a warning to the question here. The exchange is refused in
    // dialogDidClick, and only if the store is full already.
    if (!forCoins && wouldOverflowGrove(amount)) text += langText(Text::WoodWouldOverflow);
    confirm(Question::Exchange, text, exchangeId);
}

void rechargeUIView::confirm(Question question, std::string_view text, int offerId) {
    // The question takes the view's own depth, as the rows do.
    addChild(ModalDialogView::createDialog(text, this, DialogModel::OkCancel), {}, question)->setUserData(offerId);
    SoundSystem::playClickEffect();
}

void rechargeUIView::dialogDidClick(int, ModalDialogView* dialog) {
    // Relies on confirm, which gives each dialog it opens an int as user data.
    const int offerId = *dialog->userData<int>();
    if (Question{dialog->tag()} == Question::Purchase) {
        SendLogicPacket::Charge(offerId);
    } else if (kindOf(findRow(TableId::Exchange, offerId)) == ExchangeKind::Wood && isGroveFull()) {
        // Returns without closing the dialog, so the question stays open behind the tip.
        return showTip(Text::WoodStoreFull);
    } else {
        SendLogicPacket::ExChange(offerId);
    }
    dialog->closeDialogView();
}
