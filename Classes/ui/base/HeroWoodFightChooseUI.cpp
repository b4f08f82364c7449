/*
 * Lets the player pick the heroes who defend the wood. The window ties its life to three events,
 * and its view answers the questions of the shared team choice from the wood's data and the
 * player's battle team. A confirmed team goes to the server as a list of guids.
 */
#include "ui/base/HeroWoodFightChooseUI.h"

#include <algorithm>

#include "data/DataPool.h"
#include "data/activity/WoodsData.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectSelf.h"
#include "net/SendLogicPacket.h"

void HeroWoodFightChooseUI::CareEvent() {
    showOn(GAME_EVENT_HEROWOODFIGHTCHOOSE_SHOW);
    updateOn(GAME_EVENT_HEROWOODFIGHTCHOOSE_UPDATA);
    hideOn(GAME_EVENT_HEROWOODFIGHTCHOOSE_CLOSE);
    followGuide(GuideForm::Focusing);
}

void HeroWoodFightChooseUI::OnCreate() {
    loadLayout<HeroWoodFightChooseUIViewLoader>("HeroFightChoose.ccbi", "HeroFightChooseUIView",
                                                BarLoaders::Navigation);
}

// As many places are shown as a team has, so none is hidden.
HeroWoodFightChooseUIView::HeroWoodFightChooseUIView()
    : TeamChoiceView({.closeEvent = GAME_EVENT_HEROWOODFIGHTCHOOSE_CLOSE,
                      .places = kTeamSize,
                      .shownPlaces = kTeamSize,
                      .frameDepth = FrameDepth::WithBase}) {}

void HeroWoodFightChooseUIView::onDataUpdate(bool redraw) {
    // An update without a redraw leaves both the list and the guide alone.
    if (!redraw) return;
    // The old guide goes first; the step reached by now decides whether another is shown after the
    // list is filled.
    removeGuide();
    listHeroes();

    // A new player's heroes are all in the battle team, so this step only shows where defenders are picked: the guide
    // table places its spot, and a tap on it picks nobody.
    if (guideStep() == GuideStep::PickDefender) showGuide();
    // This step, unlike the one above, carries an action: it confirms the team just as the OK
    // button does.
    if (guideStep() == GuideStep::ConfirmDefenders) showGuide([this] { onButtonOK(); });
}

bool HeroWoodFightChooseUIView::isMember(const ObjectHero& hero) const {
    return woodsData().own.HeroIsDefWood(&hero);
}

bool HeroWoodFightChooseUIView::servesElsewhere(const ObjectHero& hero) const {
    return ownPlayer().HeroIsBattle(&hero);
}

ObjectHero* HeroWoodFightChooseUIView::fixedMember() const {
    // The guardian is held apart from the defenders and may be null.
    return woodsData().own.guardian;
}

void HeroWoodFightChooseUIView::sendTeam(const std::vector<ObjectHero*>& members) {
    SendLogicPacket::SetWoodMatrixHeros(guidsOf(members));
}
