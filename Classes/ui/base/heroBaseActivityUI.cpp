/*
 * Runs the hero base: the controller turns game events into a page and a view mode, and the view
 * draws the matching page. A redraw first settles the tutorial's step and then draws the page that
 * the controller holds; a tap on an icon stores the page there before drawing it. Drawing a page
 * and opening the select list both begin by hiding every layer, so that only one of them shows at
 * a time.
 */
#include "ui/base/heroBaseActivityUI.h"

#include "data/DataPool.h"
#include "framework/Compose.h"
#include "net/SendLogicPacket.h"

using namespace engine;

namespace {

constexpr float kTickSeconds = 1;
constexpr std::string_view kTickTimer = "OnTick";

constexpr RowList::Shape kSelectShape{.corner = {0.05f, 0.02f}, .height = 0.6f, .rowHeight = 0.2f};

int iconOf(HeroBasePage page) {
    return static_cast<int>(page);
}

// The selection lies in the data pool, outside the view, and would outlast a visit if nobody
// emptied it. It is cleared both when the screen is asked for and when the view leaves.
void clearSelection() {
    dataPool().m_pSelectItem = {};
    dataPool().m_pSelectSkill = {};
}

}  // namespace

void heroBaseActivityUI::CareEvent() {
    on(GAME_EVENT_BASE_ACTIVITY_SHOW, [this](const tGameEventData& event) { onShowEvent(event); });
    on(GAME_EVENT_BASE_ACTIVITY_UPDATA, [this](const tGameEventData& event) { onUpdateEvent(event); });
    on(GAME_EVENT_BASE_ACTIVITY_CLOSE, [this](const tGameEventData&) {
        viewMode = WoodViewMode::Own;
        Show(false);
    });
    on(GAME_EVNET_GUIDE_SHOW, [this](const tGameEventData& event) {
        viewMode = WoodViewMode::Own;
        onGuideEvent(event, GuideForm::Focusing);
    });
}

void heroBaseActivityUI::OnCreate() {
    loadLayout<heroBaseActivityUIViewLoader>("heroBaseActivity.ccbi", "heroBaseActivityUIView", BarLoaders::Navigation);
}

void heroBaseActivityUI::onShowEvent(const tGameEventData& event) {
    clearSelection();
    // An event without arguments keeps the page of the last visit.
    if (!event.args.empty()) pageIndex = HeroBasePage{event.integer(0)};
    viewMode = event.text(1) == argument::kRevenge ? WoodViewMode::Revenge : WoodViewMode::Own;
    Show(true);
}

void heroBaseActivityUI::onUpdateEvent(const tGameEventData& event) {
    // Own is set first so that the mode of an earlier event cannot linger when the argument names
    // neither of the others. The mode is argument 0 here, whereas the show event has the page
    // there and the mode in argument 1.
    viewMode = WoodViewMode::Own;
    if (event.text(0) == argument::kRob) viewMode = WoodViewMode::Rob;
    if (event.text(0) == argument::kRevenge) viewMode = WoodViewMode::Revenge;
    UpData();
}

// The order matters only for binding and hiding; which page is drawn is decided by the switch in
// HeroBaseActivityDataUpdate.
std::array<HeroBaseActivityUIViewHandle*, 4> heroBaseActivityUIView::pages() {
    return {&mWoodPVP, &mMasterSchool, &mIronsmith, &mWoodShop};
}

void heroBaseActivityUIView::bind(Bindings& layout) {
    bindStrip(layout);
    layout.member("mLayerSelect", mLayerSelect);
    for (HeroBaseActivityUIViewHandle* page : pages()) page->bind(layout);
}

void heroBaseActivityUIView::onEnter() {
    BaseView::onEnter();
    schedule(kTickTimer, kTickSeconds, [this] { OnTick(); });
}

void heroBaseActivityUIView::onExit() {
    clearSelection();
    unschedule(kTickTimer);
    BaseView::onExit();
}

void heroBaseActivityUIView::OnTick() {
    mWoodPVP.updateWoodLevelUpTime();
}

void heroBaseActivityUIView::onDataUpdate(bool redraw) {
    if (!redraw || !screen()) return;
    // The steps that point at a page's icon leave the page as it is, for the player to change it.
    if (pointOutGuideStep() != GuideSpot::Page) return;
    HeroBaseActivityDataUpdate(screen()->pageIndex);
}

void heroBaseActivityUIView::CreateNavItem() {
    // The pictures must stand in the order of the HeroBasePage values, since onIconChosen turns an
    // icon's number straight into a page and iconOf does the reverse.
    buildStrip({"n_wood_icon.png", "n_masterschool_icon.png", "n_ironsmith_icon.png", "n_shop_icon.png"});
}

void heroBaseActivityUIView::NavItemCallBack(HeroBasePage page) {
    if (!screen()) return;
    screen()->pageIndex = page;
    if (page == HeroBasePage::WoodRaid) SendLogicPacket::AskRobWood(WoodRequest::OwnWood);
    HeroBaseActivityDataUpdate(page);
}

void heroBaseActivityUIView::HeroBaseActivityDataUpdate(HeroBasePage page) {
    SetAllLayerDisable();
    switch (page) {
        case HeroBasePage::WoodRaid: return mWoodPVP.HeroPVPDataUpdate();
        case HeroBasePage::MasterSchool: return mMasterSchool.MasterSchoolUpdate();
        case HeroBasePage::Ironsmith: return mIronsmith.IronsmithUpdate();
        case HeroBasePage::WoodShop: return mWoodShop.ShopUpdate();
    }
}

void heroBaseActivityUIView::SetAllLayerDisable() {
    for (HeroBaseActivityUIViewHandle* page : pages()) page->SetLayerDisable();
    mLayerSelect->setVisible(false);
}

RowList& heroBaseActivityUIView::openSelectList(std::size_t rows) {
    // This hides the select layer too, so it has to come before that layer is presented.
    SetAllLayerDisable();
    present(*mLayerSelect);
    discard(mSelectList);
    mSelectList = mLayerSelect->addChild(RowList::create(kSelectShape, rows));
    // The next call discards this list, so a caller should not hold on to the reference beyond
    // that.
    return *mSelectList;
}

// Sets up the guide as well as telling where it points, so it runs on each redraw, and the old
// guide goes first to keep them from piling up. With no step under way it still answers Page,
// which lets onDataUpdate draw; Icon and Nowhere both stop it.
heroBaseActivityUIView::GuideSpot heroBaseActivityUIView::pointOutGuideStep() {
    removeGuide();
    switch (guideStep()) {
        case GuideStep::FindRaidTarget: showGuide([this] { mWoodPVP.onButtonGotoRob(); }); break;
        case GuideStep::RobWood: showGuide(HeroWoodPVPUIViewHandle::onButtonRob); break;
        case GuideStep::ChangeDefenders: showGuide([this] { mWoodPVP.onButtonChangeHero(); }); break;
        case GuideStep::OpenSmith: return guideToPage(HeroBasePage::Ironsmith);
        case GuideStep::OpenSchool: return guideToPage(HeroBasePage::MasterSchool);
        case GuideStep::None: break;
        default: return GuideSpot::Nowhere;
    }
    return GuideSpot::Page;
}

// The tutorial's tap on the icon chooses the page as the player's own would, so that a later redraw keeps it.
heroBaseActivityUIView::GuideSpot heroBaseActivityUIView::guideToPage(HeroBasePage page) {
    showGuideOnIcon(iconOf(page));
    return GuideSpot::Icon;
}
