/*
 * Turns game events into a choice of page for the activities hub and draws that choice. The
 * controller half writes the page, and for some pages a step within it, into its fields before it
 * calls Show or UpData. The view half reads the page back in onDataUpdate, rebuilds the icon
 * strip, hides the pages and shows the chosen one. A tapped icon goes through the same
 * updateActivityData and is then stored in the controller, so both ways leave the page remembered.
 * A timer that runs from onEnter to onExit passes update() on to the pages.
 */
#include "ui/activity/cheeseActivityUI.h"

#include <array>

#include "core/EventArguments.h"
#include "data/DataPool.h"
#include "data/activity/HuoDongData.h"
#include "framework/Compose.h"
#include "net/SendLogicPacket.h"
#include "ui/activity/hub/AltarPage.h"
#include "ui/activity/hub/BearPointPage.h"
#include "ui/activity/hub/BloodBattleUIView.h"
#include "ui/activity/hub/EscortPage.h"
#include "ui/activity/hub/MealsPage.h"
#include "ui/activity/hub/ShakePage.h"
#include "ui/activity/hub/TrialPage.h"

using namespace engine;

namespace {

using Kind = EM_HUODONG_TYPE;

constexpr float kRefreshSeconds = 0.2f;
constexpr std::string_view kRefreshTimer = "updateFreshTime";

// The order must follow EM_HUODONG_TYPE, since an icon's number is cast straight to a kind and
// back. The shake has to stay last, because createNavItem drops it with pop_back.
constexpr std::array<std::string_view, 8> kIcons{"n_cheese_icon.png",  "n_tower_icon.png", "n_creep_icon.png",
                                                 "n_xj_icon.png",      "n_bear_icon.png",  "n_qujing_icon.png",
                                                 "n_xuezhan_icon.png", "n_shake_icon.png"};

int iconOf(Kind kind) {
    return static_cast<int>(kind);
}

// The shake is the last kind, and is listed only while it runs.
bool isListed(Kind kind) {
    // A kind made from an event argument may hold a number outside the enum. It fails this range
    // test, and updateActivityData then ignores it.
    return kind == Kind::Shake ? huoDongData().getShakeHuoDongEnable() : kind >= Kind::Cheese && kind < Kind::Shake;
}

// An event may carry fewer arguments than its handler knows. With one argument, index 1 gives back
// the fallback. A number that is present is converted without a range check.
template <class Enum>
Enum argumentOr(const tGameEventData& event, std::size_t index, Enum otherwise) {
    return index < event.args.size() ? Enum{event.integer(index)} : otherwise;
}

}  // namespace

// The fallback differs between opening and refreshing: a show event without an argument starts at
// the floor or the introduction, while an update without one keeps the step the player is on.
void cheeseActivityUI::CareEvent() {
    on(GAME_EVENT_CHEESE_SHOW, [this](const tGameEventData& event) { onShowEvent(event); });
    on(GAME_EVENT_CHEESE_UPDATA, [this](const tGameEventData& event) { onUpdateEvent(event); });
    hideOn(GAME_EVENT_CHEESE_CLOSE);
    on(GAME_EVENT_BLOODBATTLE_SHOW, [this](const tGameEventData& event) {
        turnToBloodBattle(event, BloodPage::Floor);
        Show(true);
    });
    on(GAME_EVENT_BLOODBATTLE_UPDATA, [this](const tGameEventData& event) {
        turnToBloodBattle(event, bloodBattleState);
        UpData();
    });
    followGuide(GuideForm::Focusing);
    on(GAME_EVENT_SHAKE_SHOW, [this](const tGameEventData& event) {
        turnToShake(event, ShakeStep::Introduction);
        Show(true);
    });
    on(GAME_EVENT_SHAKE_UPDATA, [this](const tGameEventData& event) {
        turnToShake(event, shakeState);
        UpData();
    });
}

void cheeseActivityUI::OnCreate() {
    loadLayout<cheeseActivityUIViewLoader>("CheeseActivity.ccbi", "cheeseActivityUIView", BarLoaders::Navigation);
}

void cheeseActivityUI::onShowEvent(const tGameEventData& event) {
    pageIndex = argumentOr(event, 0, pageIndex);
    bloodBattleState = argumentOr(event, 1, bloodBattleState);
    // Tests the page after the fallback was applied, so an event without arguments that reopens a
    // remembered blood battle sends the packet too.
    if (pageIndex == Kind::BloodBattle) SendLogicPacket::StairEnterPacket();
    Show(true);
}

void cheeseActivityUI::onUpdateEvent(const tGameEventData& event) {
    // Once the list has arrived and a shake is possible, the player is moved to its introduction
    // from whatever page was open. Other updates only redraw.
    if (event.text(0) == argument::kListArrived && isListed(Kind::Shake) && huoDongData().canShake()) {
        pageIndex = Kind::Shake;
        shakeState = ShakeStep::Introduction;
    }
    UpData();
}

void cheeseActivityUI::turnToBloodBattle(const tGameEventData& event, BloodPage otherwise) {
    bloodBattleState = argumentOr(event, 0, otherwise);
    pageIndex = Kind::BloodBattle;
}

void cheeseActivityUI::turnToShake(const tGameEventData& event, ShakeStep otherwise) {
    shakeState = argumentOr(event, 0, otherwise);
    pageIndex = Kind::Shake;
}

// bind, hide and update all loop over this map, so a kind without an entry here gets no nodes and
// shows nothing. Tower and creep share one class, told apart by the second argument.
cheeseActivityUIView::cheeseActivityUIView() {
    mPages[Kind::Cheese] = std::make_unique<MealsPage>(*this);
    mPages[Kind::Tower] = std::make_unique<TrialPage>(*this, TrialPage::kTower);
    mPages[Kind::Creep] = std::make_unique<TrialPage>(*this, TrialPage::kCreep);
    mPages[Kind::Altar] = std::make_unique<AltarPage>(*this);
    mPages[Kind::BearPoints] = std::make_unique<BearPointPage>(*this);
    mPages[Kind::Escort] = std::make_unique<EscortPage>(*this);
    mPages[Kind::BloodBattle] = std::make_unique<BloodBattleUIView>(*this);
    mPages[Kind::Shake] = std::make_unique<ShakePage>(*this);
}

void cheeseActivityUIView::bind(Bindings& layout) {
    bindStrip(layout);
    layout.member("mYellowBackGround", mYellowBackGround);
    for (const auto& [kind, page] : mPages) page->bind(layout);
}

void cheeseActivityUIView::onEnter() {
    BaseView::onEnter();
    schedule(kRefreshTimer, kRefreshSeconds, [this] { updateFreshTime(); });
}

void cheeseActivityUIView::onExit() {
    huoDongData().ShakeReady(false);
    unschedule(kRefreshTimer);
    BaseView::onExit();
}

void cheeseActivityUIView::onDataUpdate(bool redraw) {
    if (!redraw) return;
    createNavItem();
    if (!screen()) return;

    // Cleared before the page is shown, so that a value set during show() is not lost.
    huoDongData().ShakeReady(false);
    // A reference, so the fall back to the meals when the shake has ended is also written to the
    // controller.
    Kind& kind = screen()->pageIndex;
    if (kind == Kind::Shake && !isListed(kind)) kind = Kind::Cheese;
    updateActivityData(kind);
    strip().scrollToIcon(iconOf(kind));
    pointOutGuideStep();
}

void cheeseActivityUIView::createNavItem() {
    std::vector<std::string_view> icons(kIcons.begin(), kIcons.end());
    if (!isListed(Kind::Shake)) icons.pop_back();
    buildStrip(std::move(icons));
}

void cheeseActivityUIView::itemInfoCallBack(Kind kind) {
    // Only a tapped icon resets the fight kind; a redraw through onDataUpdate leaves it alone.
    dataPool().m_FightKind = FightKind::None;
    updateActivityData(kind);
    if (!screen()) return;
    screen()->pageIndex = kind;
    if (kind == Kind::BloodBattle && screen()->bloodBattleState == BloodPage::Enter) {
        SendLogicPacket::StairEnterPacket();
    }
}

void cheeseActivityUIView::updateActivityData(Kind kind) {
    // Returns before anything is hidden, so a kind that is not listed leaves the current page
    // standing.
    if (!isListed(kind)) return;
    mYellowBackGround->setVisible(kind != Kind::Tower && kind != Kind::Creep);
    DisableAllLayer();
    if (const auto page = mPages.find(kind); page != mPages.end()) page->second->show();
}

void cheeseActivityUIView::DisableAllLayer() {
    for (const auto& [kind, page] : mPages) page->hide();
}

void cheeseActivityUIView::updateFreshTime() {
    for (const auto& [kind, page] : mPages) page->update();
}

void cheeseActivityUIView::pointOutGuideStep() {
    // The old pointer goes first, since most changes of step lead to the default case, which adds
    // none.
    removeGuide();
    switch (guideStep()) {
        case GuideStep::OpenAltar: showGuideOnIcon(iconOf(Kind::Altar)); break;
        case GuideStep::ScrollActivities: showGuide([this] { strip().onButtonRight(); }); break;
        case GuideStep::OpenBearPoints: showGuideOnIcon(iconOf(Kind::BearPoints)); break;
        case GuideStep::OpenBloodBattle: showGuideOnIcon(iconOf(Kind::BloodBattle)); break;
        case GuideStep::StartBloodBattle: showGuide(SendLogicPacket::StairStartPacket); break;
        default: break;
    }
}
