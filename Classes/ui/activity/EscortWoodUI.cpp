/*
 * Shows the escorts on the road, a panel about one of them, and the formation of the player's
 * guards. Data updates redraw the whole view, while a timer refreshes the countdown and the road
 * in between. Taps on the road open the information panel, from which a robbery can be sent to the
 * server. The screen object remembers whether the formation is open, and the view writes each
 * change back to it, so that a redraw restores the same state.
 */
#include "ui/activity/EscortWoodUI.h"

#include "core/UtilTools.h"
#include "core/table/Columns.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/activity/QuJingData.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectManager.h"
#include "data/object/ObjectSelf.h"
#include "framework/Compose.h"
#include "framework/dialog/ModalDialogView.h"
#include "net/SendLogicPacket.h"
#include "ui/element/TimeText.h"

using namespace engine;

namespace {

constexpr float kRefreshSeconds = 0.2f;
constexpr std::string_view kRefreshTimer = "updateHuSongTime";
constexpr int kPanelZ = 100;
// Must stay above kPanelZ, or the speed-up question would lie under the panels.
constexpr int kDialogZ = 110;
constexpr TeamBoard::Look kFormationLook{.headScale = 0.86f, .headPriority = -100};

const QuJingPlayerData* ownEscort() {
    return quJingData().findPlayerDataByData(ownPlayer().GetGUID());
}

std::string countdownLine(int milliseconds) {
    // A finished or negative countdown loses its label as well and reads just "00:00".
    if (milliseconds <= 0) return "00:00";
    return langText(Text::OwnEscortTimeLabel) + minutesText(milliseconds);
}

std::vector<ObjectHero*> storedFormation() {
    std::vector<ObjectHero*> heroes;
    // Every stored member gets an entry, whatever the search returns, so a hero's index here is
    // its index in the stored team.
    for (const X_GUID member : quJingData().getTeam()) heroes.push_back(objectManager().find<ObjectHero>(member));
    return heroes;
}

void sendFormation(const std::vector<ObjectHero*>& heroes) {
    SendLogicPacket::QuJingSetMatrixt(guidsOf(heroes));
}

void sendSpeedUp() {
    SendLogicPacket::QuJingSpeedUp(ownPlayer().GetGUID(), 0);
}

}  // namespace

void EscortWoodUI::CareEvent() {
    on(GAME_EVNET_LVL_ESCORTWOOD_SHOW, [this](const tGameEventData&) {
        // onDataUpdate takes the formation's visibility from this flag, so it is set before the
        // view is shown. Opening the screen by this event thus starts with the formation on top.
        formationOpen = true;
        Show(true);
    });
    updateOn(GAME_EVNET_LVL_ESCORTWOOD_UPDATA);
    hideOn(GAME_EVNET_LVL_ESCORTWOOD_CLOSE);
}

void EscortWoodUI::OnCreate() {
    loadLayout<EscortWoodUIViewLoader>("QuJing.ccbi", "EscortWoodUIView", BarLoaders::None);
}

void EscortWoodUIView::bind(Bindings& layout) {
    layout.member("mLJNum", mLJNum);
    layout.member("mHSTime", mHSTime);
    layout.member("mNodePos", mNodePos);
    layout.member("mButtonSpeedUp", mButtonSpeedUp);
    layout.member("mButtonYaYun", mButtonYaYun);
    layout.member("mSelfTiPNode", mSelfTiPNode);
    layout.member("mNodeBuZhen", mNodeBuZhen);
    layout.members("mPos", mPos);
    layout.member("mSpriteContent", mSpriteContent);
    mInfo.bind(layout);
    layout.menu("onButtonSpeedUp", &EscortWoodUIView::onButtonSpeedUp);
    layout.menu("onButtonYaYun", onButtonYaYun);
    layout.menu("onButtonHideSprite", [this] { mRoad.toggleLowestEnvoys(); });
    layout.menu("onButtonBuzhen", [this] { showBuZhenView(true); });
    layout.menu("onButtonFighter", [this] { showBuZhenView(false); });
    layout.menu("onShiZheLJBtn", &EscortWoodUIView::onShiZheLJBtn);
    layout.menu("onShiZheLJCancel", [this] { showShiZheView(false, kNoGuid); });
    layout.menu("onButtonClose", [] { pushEvent(GAME_EVNET_LVL_ESCORTWOOD_CLOSE); });
}

void EscortWoodUIView::onNodeLoaded() {
    // Both attachments use nodes that bind names, so they have to wait until the layout is loaded.
    // The road reports a tap by the owner's identity, not by a pointer to the escort, which is
    // looked up afresh when the panel opens.
    mRoad.attach(mSpriteContent, [this](X_GUID owner) { showShiZheView(true, owner); });
    mFormation.attach(mPos, {.rearranged = sendFormation}, kFormationLook);
}

void EscortWoodUIView::onEnter() {
    BaseView::onEnter();
    // The callback holds a bare pointer to this view, which is why onExit cancels it under the
    // same name. At 0.2 seconds it runs about five times a second.
    schedule(kRefreshTimer, kRefreshSeconds, [this] { updateHuSongTime(); });
}

void EscortWoodUIView::onExit() {
    unschedule(kRefreshTimer);
    BaseView::onExit();
}

void EscortWoodUIView::onDataUpdate(bool redraw) {
    if (!redraw) return;
    mLJNum->setText(langText(Text::RobsLeft, quJingData().robsLeft));
    mSelfTiPNode->setVisible(ownEscort() != nullptr);
    mButtonSpeedUp->setVisible(ownEscort() != nullptr);
    updateHuSongTime();
    // Passing the stored flag back through showBuZhenView also reloads the heroes when the
    // formation is open, so a redraw picks up a team that has changed.
    if (const auto* screen = controller<EscortWoodUI>()) showBuZhenView(screen->formationOpen);
}

void EscortWoodUIView::updateHuSongTime() {
    const QuJingPlayerData* own = ownEscort();
    // Without an escort of one's own the label keeps its last text, and the start button becomes
    // available again. The road is redrawn in either case.
    if (own) mHSTime->setText(countdownLine(own->countdown));
    setAvailable(mButtonYaYun, !own, palette::kGrey);
    mRoad.show(quJingData().getEscorts(), own);
}

// The panel stays open until it is left, with what it last told of an escort that is no longer on the road.
void EscortWoodUIView::showShiZheView(bool show, X_GUID owner) {
    // The formation is put away first, which also clears the stored flag and uncovers the panel's
    // buttons. This happens when the panel closes, too.
    showBuZhenView(false);
    mInfo.node().setVisible(show);
    mInfo.node().setPosition(mNodePos->position());
    if (!show) return;
    mInfo.node().setZOrder(kPanelZ);
    if (const QuJingPlayerData* escort = quJingData().findPlayerDataByData(owner)) {
        // Both pointers come from the same lookup, so equal addresses tell the panel that this is
        // the player's own escort.
        mInfo.open(*escort, escort == ownEscort());
    }
}

void EscortWoodUIView::showBuZhenView(bool show) {
    if (auto* screen = controller<EscortWoodUI>()) screen->formationOpen = show;
    mNodeBuZhen->setVisible(show);
    placePanel(*mNodeBuZhen);
    // The formation lies over the information, whose buttons it hides; a tap beside its own still reaches the road.
    mInfo.cover(show);
    if (show) mFormation.show(storedFormation());
}

void EscortWoodUIView::placePanel(Node& panel) const {
    panel.setPosition(mNodePos->position());
    panel.setZOrder(kPanelZ);
}

void EscortWoodUIView::onShiZheLJBtn() {
    const QuJingPlayerData* escort = mInfo.escort();
    if (!escort) return;
    if (quJingData().robsLeft <= 0) return showTip(Text::NoRobsLeft);
    // With the flag still set, the next redraw would lay the formation over the road again.
    if (auto* screen = controller<EscortWoodUI>()) screen->formationOpen = false;
    SendLogicPacket::QuJingRob(escort->owner);
}

void EscortWoodUIView::onButtonSpeedUp() {
    const QuJingPlayerData* own = ownEscort();
    // No escort gives an empty row, so the one check below covers both a missing escort and a
    // missing table entry.
    const Row envoy = own ? QuJingData::getTableDataById(own->envoyId) : Row();
    if (!envoy) return;
    const int price = envoy.integer(QuJing::SpeedUpCost);
    // A price of 0 or less is free and is sent without a question.
    if (price <= 0) return sendSpeedUp();
    const std::string question = langText(Text::ConfirmSpeedUp, price, envoy.integer(QuJing::SpeedUpMinutes));
    askQuestion(this, question, this)->setZOrder(kDialogZ);
}

void EscortWoodUIView::dialogDidClick(int, ModalDialogView* dialog) {
    // The speed-up is the one question this view asks, so the dialog needs no tag to tell what was
    // confirmed.
    sendSpeedUp();
    dialog->closeDialogView();
}

void EscortWoodUIView::onButtonYaYun() {
    if (ownEscort()) return showTip(Text::EscortUnderWay);
    pushEvent(GAME_EVNET_WOODSHIZHE_SHOW);
}
