/*
 * Fits the general team chooser to the player's own fighting team. TeamChoiceView runs the list
 * and the ticks; this view tells it who is a member, who is busy elsewhere and where to send the
 * result. It also adds the two guide steps, picking a hero and confirming the team.
 */
#include "ui/hero/HeroFightChooseUI.h"

#include "core/Tables.h"
#include "core/table/ConfigKey.h"
#include "data/DataPool.h"
#include "data/activity/WoodsData.h"
#include "data/object/ObjectSelf.h"
#include "net/SendLogicPacket.h"

namespace {

// The last place is kept for the goddess.
constexpr std::size_t kOwnPlaces = kTeamSize - 1;
// Serves both for the place of the pointer and for the guided tap, so that the hero pointed at is
// the one that gets picked.
constexpr std::size_t kGuidedHero = 1;

}  // namespace

void HeroFightChooseUI::CareEvent() {
    showOn(GAME_EVENT_HEROFIGHTCHOOSE_SHOW);
    updateOn(GAME_EVENT_HEROFIGHTCHOOSE_UPDATA);
    hideOn(GAME_EVENT_HEROFIGHTCHOOSE_CLOSE);
    followGuide(GuideForm::Plain);
}

void HeroFightChooseUI::OnCreate() {
    loadLayout<HeroFightChooseUIViewLoader>("HeroFightChoose.ccbi", "HeroFightChooseUIView", BarLoaders::Navigation);
}

HeroFightChooseUIView::HeroFightChooseUIView()
    : TeamChoiceView({.closeEvent = GAME_EVENT_HEROFIGHTCHOOSE_CLOSE,
                      .places = kOwnPlaces,
                      .shownPlaces = configValue(ConfigKey::TeamSize)}) {}

void HeroFightChooseUIView::onDataUpdate(bool redraw) {
    if (!redraw) return;
    removeGuide();
    // That step confirms the tick that the step before it made.
    if (guideStep() != GuideStep::ConfirmTeam || !hasList()) listHeroes();

    if (guideStep() == GuideStep::PickTeamHero) showGuideOnHero(kGuidedHero, [this] { heroItemCallBack(kGuidedHero); });
    if (guideStep() == GuideStep::ConfirmTeam) showGuide([this] { onButtonOK(); });
}

bool HeroFightChooseUIView::isMember(const ObjectHero& hero) const {
    return ownPlayer().HeroIsBattle(&hero);
}

bool HeroFightChooseUIView::servesElsewhere(const ObjectHero& hero) const {
    // A hero who defends the player's own woods counts as serving elsewhere.
    return woodsData().own.HeroIsDefWood(&hero);
}

void HeroFightChooseUIView::sendTeam(const std::vector<ObjectHero*>& members) {
    SendLogicPacket::SetMatrixHeros(members);
}
