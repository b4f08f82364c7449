/*
 * Shows the day's meals in three settings and sends the request when the player eats one. show
 * pairs the listed meals with the settings by position and lets each setting draw its state. That
 * state also decides the served flag, which onButtonCheese checks before eat tests the level and
 * sends the packet.
 */
#include "ui/activity/hub/MealsPage.h"

#include <algorithm>

#include "core/SoundSystem.h"
#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/activity/HuoDongData.h"
#include "data/object/PlayerData.h"
#include "framework/Compose.h"
#include "framework/dialog/ModalDialogView.h"
#include "net/SendLogicPacket.h"
#include "ui/activity/cheeseActivityUI.h"

using namespace engine;

namespace {

// These complete the layout's names, as in "mNodeNoon". Their order is that of the settings, and
// so of the listed meals.
constexpr std::array<std::string_view, 3> kTimesOfDay{"Morning", "Noon", "Night"};
constexpr int kInvitationTag = 101;
// Just above the hub's layout.
constexpr int kMessageZ = 1;

std::vector<HuoDong*> listedMeals() {
    return huoDongData().getHuoDongs(EM_HUODONG_TYPE::Cheese);
}

}  // namespace

void MealsPage::bind(Bindings& layout) {
    layout.member("mNodePosCheese", mNodePosCheese);
    for (std::size_t slot = 0; slot < mSettings.size(); ++slot) {
        const std::string_view time = kTimesOfDay[slot];
        layout.member(concat("m", time, "Text"), mSettings[slot].statePicture);
        layout.member(concat("mNode", time), mSettings[slot].closedMark);
        layout.member(concat("mStaCheese", time), mSettings[slot].openMark);
        layout.member(concat("mMenu", time), mSettings[slot].button);
    }
    layout.menu("onButtonCheese", [this](Node* sender) { onButtonCheese(sender); });
}

void MealsPage::show() {
    const std::vector<HuoDong*> meals = listedMeals();
    if (meals.empty()) return;
    hub().present(*mNodePosCheese);
    // The shorter of the two lengths bounds the loop: with two meals the third setting is left
    // alone, and a fourth meal has no place.
    for (std::size_t slot = 0; slot < std::min(meals.size(), mSettings.size()); ++slot) {
        mSettings[slot].show(*meals[slot]);
    }
}

void MealsPage::Setting::show(const HuoDong& meal) {
    const HuoDongState state = meal.getState();
    // The colour is set for every state, or the green of a used-up meal would tint the next
    // picture.
    statePicture->setColor(state == HuoDongState::UsedUp ? palette::kGreen : palette::kWhite);
    switch (state) {
        case HuoDongState::Unknown:
        case HuoDongState::NotStarted: statePicture->setPicture("n_cheese_unk.png"); break;
        case HuoDongState::Over: statePicture->setPicture("n_cheese_pass.png"); break;
        case HuoDongState::UsedUp: statePicture->setPicture("n_cheese_sel.png"); break;
        case HuoDongState::Open: break;
        case HuoDongState::Closed: return;
    }
    serve(state == HuoDongState::Open);
}

void MealsPage::Setting::serve(bool serving) {
    served = serving;
    closedMark->setVisible(!served);
    openMark->setVisible(served);
    // The old invitation goes before a new one is added, so repeated shows of an open meal don't
    // stack copies.
    openMark->removeChildByTag(kInvitationTag);
    if (!served) return;
    addPicture(openMark, "n_cheese_text2.png", openMark->contentSize().at(0.5f, -0.1f))->setTag(kInvitationTag);
}

void MealsPage::onButtonCheese(const Node* sender) {
    SoundSystem::playClickEffect();
    // The list is fetched anew, so no meal pointers are kept between show and a press. It relies
    // on the same order as in show.
    const std::vector<HuoDong*> meals = listedMeals();
    for (std::size_t slot = 0; slot < std::min(meals.size(), mSettings.size()); ++slot) {
        // One handler serves all three buttons; the sender tells which setting was pressed, and
        // one that isn't served ignores the press.
        if (mSettings[slot].button == sender && mSettings[slot].served) eat(*meals[slot]);
    }
}

void MealsPage::eat(const HuoDong& meal) {
    // A level equal to the need is enough: a meal for level 10 is refused at 9 and served at 10.
    if (meal.getLevelNeed() > playerData().GetLevel()) {
        showMessage(&hub(), langText(Text::LevelTooLow))->setZOrder(kMessageZ);
        return;
    }
    SendLogicPacket::EnjoyHuoDong(&meal);
    SoundSystem::playClickEffect(GAME_CLICK_EFFECT::Cheese);
}
