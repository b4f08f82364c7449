/*
 * Shows up to three trials of one kind and starts a fight in the one whose button is tapped.
 * Showing and tapping each fetch the trials of the place's kind and pair them with the stages by
 * position, so the first trial belongs to the first button. A tap then passes a chain of checks,
 * and the request is sent only at its end, after the fight kind and the page index are set.
 */
#include "ui/activity/hub/TrialPage.h"

#include <algorithm>

#include "core/SoundSystem.h"
#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/activity/HuoDongData.h"
#include "data/object/PlayerData.h"
#include "framework/dialog/ModalDialogView.h"
#include "net/SendLogicPacket.h"
#include "ui/activity/cheeseActivityUI.h"

using namespace engine;

namespace {

// Only the text of the tries uses this limit; a refusal follows the trial's own state.
constexpr int kTriesPerDay = 3;
// The tower's refusals lie just above the hub's layout, the creep's at the usual depth.
constexpr int kTowerMessageZ = 1;

}  // namespace

void TrialPage::bind(Bindings& layout) {
    layout.member(concat("mNodePos", mPlace.name), mPage);
    // Numbers start at 1: for the tower the first stage takes mTowerBtn1, mTowerText1, mTowerTime1
    // and mGank1.
    for (int number = 1; Stage & stage : mStages) {
        layout.member(concat("m", mPlace.name, "Btn", number), stage.button);
        layout.member(concat("m", mPlace.name, "Text", number), stage.picture);
        layout.member(concat("m", mPlace.name, "Time", number), stage.hours);
        layout.member(concat(mPlace.triesLabel, number), stage.tries);
        ++number;
    }
    // The stages share one callback, so the sender must tell which button was tapped.
    layout.menu(concat("onButton", mPlace.name), [this](Node* sender) { onButtonStage(sender); });
}

void TrialPage::show() {
    const std::vector<HuoDong*> trials = huoDongData().getHuoDongs(mPlace.kind);
    if (trials.empty()) return;
    hub().present(*mPage);
    // The shorter of the two lists sets the end, so a trial beyond the last stage is not shown.
    for (std::size_t slot = 0; slot < std::min(trials.size(), mStages.size()); ++slot) {
        mStages[slot].show(*trials[slot]);
    }
}

void TrialPage::Stage::show(const HuoDong& trial) const {
    tries->setText(concat(langText(Text::TriesLabel), trial.getNum(), "/", kTriesPerDay));
    // A closed trial refreshes its tries alone; the button, picture and hours stay as they were.
    if (trial.getState() == HuoDongState::Closed) return;

    button->setVisible(trial.isRunning());
    picture->setVisible(trial.isRunning());
    hours->setVisible(!trial.isRunning());
    hours->setText(concat(langText(Text::OpeningHours), "\n", trial.getTime(), "-", trial.getEndTime()));
}

void TrialPage::onButtonStage(const Node* sender) {
    SoundSystem::playClickEffect();
    // attempt() writes through the screen without testing it again, so this check must come first.
    if (!hub().screen()) return;
    const std::vector<HuoDong*> trials = huoDongData().getHuoDongs(mPlace.kind);
    for (std::size_t slot = 0; slot < std::min(trials.size(), mStages.size()); ++slot) {
        if (mStages[slot].button == sender) attempt(*trials[slot]);
    }
}

// The order decides which answer the player sees when several checks fail. Having exactly the
// points or the level needed is enough: 10 points pass a need of 10.
void TrialPage::attempt(const HuoDong& trial) {
    if (!trial.isRunning()) return;
    if (trial.getState() == HuoDongState::UsedUp) return refuse(Text::ActivityUsedUp);
    if (trial.getCopySceneNeedAction() > playerData().actionPoints) {
        askQuestion(&hub(), langText(Text::OfferActionPoints), this);
        return;
    }
    if (trial.getLevelNeed() > playerData().GetLevel()) return refuse(Text::LevelTooLow);

    dataPool().m_FightKind = mPlace.fight;
    hub().screen()->pageIndex = mPlace.kind;
    SendLogicPacket::EnjoyHuoDong(&trial);
}

void TrialPage::refuse(Text reason) {
    const bool creep = mPlace.kind == EM_HUODONG_TYPE::Creep;
    showMessage(&hub(), langText(reason))->setZOrder(creep ? ModalDialogView::kZOrder : kTowerMessageZ);
    if (creep) SoundSystem::playClickEffect();
}

// Action points are bought on the player's own screen.
void TrialPage::dialogDidClick(int, ModalDialogView* dialog) {
    // The button's number is not looked at.
    pushEvent(GAME_EVENT_USER_INFO_SHOW);
    dialog->closeDialogView();
}
