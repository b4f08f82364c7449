/*
 * Lets the player look at the envoys, pay for a better one and send an escort off. Opening the
 * screen asks the server for its data, and each redraw rebuilds the strip of envoys before
 * lighting the one on offer. Tapping an envoy only opens its details; the offer itself changes
 * through a refresh request, sent at once when free and otherwise after a question. Two methods
 * differ by a single capital: freshShiZhe draws the current offer, freshShizhe requests another.
 */
#include "ui/activity/WoodShiZheUI.h"

#include <cmath>

#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/table/Columns.h"
#include "core/table/ConfigKey.h"
#include "core/table/TableId.h"
#include "core/table/Text.h"
#include "data/Countdown.h"
#include "data/DataPool.h"
#include "data/activity/QuJingData.h"
#include "framework/Compose.h"
#include "framework/dialog/ModalDialogView.h"
#include "framework/widget/TouchButtonEx.h"
#include "net/SendLogicPacket.h"
#include "ui/element/TimeText.h"

using namespace engine;

namespace {

// Travels as the dialog's tag, so that dialogDidClick knows which of the two requests was
// confirmed.
enum class Question { Refresh, Jump };

int awardOf(Row envoy, QuJing hundredths) {
    // Turns hundredths into whole units, rounding to the nearest for amounts of 0 and more. So 260
    // becomes 2.6, then 3.1, and is cut to 3; 240 becomes 2.4, then 2.9, and is cut to 2.
    return static_cast<int>(std::trunc(static_cast<float>(envoy.integer(hundredths)) * 0.01f + 0.5f));
}

std::string journeyLine(Row envoy) {
    // The table holds seconds, but clockText is given milliseconds, hence the conversion first.
    const int milliseconds = countdownFromSeconds(envoy.integer(QuJing::Seconds));
    return langText(Text::EscortTime, clockText(milliseconds));
}

}  // namespace

void WoodShiZheUI::CareEvent() {
    on(GAME_EVNET_WOODSHIZHE_SHOW, [this](const tGameEventData&) {
        SendLogicPacket::AskQuJingData();
        Show(true);
    });
    updateOn(GAME_EVNET_WOODSHIZHE_UPDATA);
    hideOn(GAME_EVNET_WOODSHIZHE_CLOSE);
}

void WoodShiZheUI::OnCreate() {
    loadLayout<WoodShiZheUIViewLoader>("QuJingShiZhe.ccbi", "WoodShiZheUIView", BarLoaders::None);
}

void WoodShiZheUIView::bind(Bindings& layout) {
    layout.member("mNodePos", mNodePos);
    layout.member("mWoodAward", mWoodAward);
    layout.member("mExpAward", mExpAward);
    layout.member("mHuSongTime", mHuSongTime);
    layout.members("mShiZheSprite", mShiZheSprite);
    layout.member("mNodeshiZheXinxi", mNodeshiZheXinxi);
    mCard.bind(layout);
    layout.member("mShiZheLevel", mShiZheLevel);
    layout.member("mShiZheTime", mShiZheTime);
    layout.member("mShiZheJiangLi", mShiZheJiangLi);
    // The id is not read when hiding, so -1 merely fills the place.
    layout.menu("onShiZheCancel", [this] { showShiZheView(-1, false); });
    layout.menu("onButtonGetJQR", [this] { freshShizhe(true); });
    layout.menu("onButtonReFresh", [this] { freshShizhe(false); });
    layout.menu("onButtonStartYaYun", onButtonStartYaYun);
    layout.menu("onButtonClose", [] { pushEvent(GAME_EVNET_WOODSHIZHE_CLOSE); });
}

void WoodShiZheUIView::onNodeLoaded() {
    showShiZheView(-1, false);
}

void WoodShiZheUIView::onDataUpdate(bool redraw) {
    if (!redraw) return;
    // The strip has to exist before freshShiZhe colours it, since that method uses the buttons
    // without checking them.
    buildStrip();
    freshShiZhe(quJingData().envoyId);
}

void WoodShiZheUIView::buildStrip() {
    // An envoy without a picture has that of the one before it.
    std::string_view picture = kUnknownEnvoyPicture;
    for (int id = kLowestEnvoy; id <= kTopEnvoy; ++id) {
        const Row envoy = QuJingData::getTableDataById(id);
        if (hasPicture(envoy)) picture = envoy.text(QuJing::Picture);
        auto* button = TouchButtonEx::create(picture, [this, id] {
            // The row is looked up again at the tap, so the button of an envoy without a table
            // entry does nothing.
            if (QuJingData::getTableDataById(id)) showShiZheView(id, true);
        });

        // Ids start at kLowestEnvoy and the arrays at 0. Both arrays must have room for the whole
        // range from the lowest to the top envoy.
        const int index = id - kLowestEnvoy;
        // The previous button is removed before its slot is reused; otherwise each redraw would
        // leave another one on the sprite.
        discard(mEnvoyButtons[index]);
        mEnvoyButtons[index] = addAt(mShiZheSprite[index], button, mShiZheSprite[index]->contentSize().center());
    }
}

void WoodShiZheUIView::freshShiZhe(int id) {
    // An id outside the range lights the lowest envoy, which keeps the index below within the
    // array. The texts still go by the original id, and without a row for it they stay as they
    // were.
    const int lit = id >= kLowestEnvoy && id <= kTopEnvoy ? id : kLowestEnvoy;
    for (const auto& button : mEnvoyButtons) button->setColor(palette::kDimmed);
    mEnvoyButtons[lit - kLowestEnvoy]->setColor(palette::kWhite);

    const Row envoy = QuJingData::getTableDataById(id);
    if (!envoy) return;
    mHuSongTime->setText(journeyLine(envoy));
    mWoodAward->setText(langText(Text::EscortAward, awardOf(envoy, QuJing::WoodHundredths)));
    mExpAward->setText(langText(Text::EscortExpAward, awardOf(envoy, QuJing::ExpHundredths)));
}

void WoodShiZheUIView::showShiZheView(int id, bool show) {
    // While the details are open, taps on other envoys are ignored; the panel has to be closed
    // before it can show another.
    if (show && mNodeshiZheXinxi->isVisible()) return;
    mNodeshiZheXinxi->setVisible(show);
    mNodeshiZheXinxi->setPosition(mNodePos->position());
    if (!show) return;

    const Row envoy = QuJingData::getTableDataById(id);
    mCard.show(envoy);
    mShiZheLevel->setText(langText(Text::EnvoyLevel, storedCell(envoy, QuJing::Level)));
    mShiZheTime->setText(journeyLine(envoy));
    mShiZheJiangLi->setText(
        langText(Text::EscortAward, awardOf(envoy, QuJing::WoodHundredths), awardOf(envoy, QuJing::ExpHundredths)));
}

void WoodShiZheUIView::freshShizhe(bool jump) {
    const int current = quJingData().envoyId;
    if (current >= kTopEnvoy) return showTip(Text::EnvoyAtTop);
    // A plain refresh is priced by the next envoy's row: with envoy 2 on offer, the cost stands in
    // the row of envoy 3. A jump looks at the top envoy straight away.
    const Row wanted = QuJingData::getTableDataById(jump ? kTopEnvoy : current + 1);
    if (!wanted) return;

    const Row jumpCost = jump ? findRow(TableId::Config, ConfigKey::TopEnvoyCost) : Row();
    // A jump costs what the configuration says. If that entry is absent, the top envoy's own
    // refresh cost applies, and the question is worded as for a plain refresh, though its tag
    // still says Jump.
    const int price = jumpCost ? jumpCost.integer(Config::Value) : wanted.integer(QuJing::RefreshCost);
    if (price <= 0) {
        SendLogicPacket::QuJingRefreshShiZhe(jump);
        return;
    }
    askQuestion(this, langText(jumpCost ? Text::ConfirmTopEnvoy : Text::ConfirmEnvoyRefresh, price), this,
                jump ? Question::Jump : Question::Refresh);
}

void WoodShiZheUIView::dialogDidClick(int, ModalDialogView* dialog) {
    // The price is not part of the request; the message says only whether the player wants the
    // jump.
    SendLogicPacket::QuJingRefreshShiZhe(Question{dialog->tag()} == Question::Jump);
    dialog->closeDialogView();
}

void WoodShiZheUIView::onButtonStartYaYun() {
    if (quJingData().escortsLeft <= 0) return showTip(Text::NoEscortsLeft);
    // The screen closes right after sending, without waiting for an answer. With no escorts left
    // it stays open and shows a tip.
    SendLogicPacket::QuJingHuSong();
    pushEvent(GAME_EVNET_WOODSHIZHE_CLOSE);
}
