/*
 * Opens, refreshes and closes on three events, and fills two labels from the player's current
 * level. The level is read from the data pool, not from the event, so it must be up to date there
 * before a redraw.
 */
#include "ui/town/UserUpgradeUI.h"

#include <algorithm>

#include "data/DataPool.h"
#include "data/object/ObjectHero.h"
#include "data/object/PlayerData.h"
#include "ui/element/Navigation.h"

namespace {

constexpr int kHighestHeroLevel = 75;

}  // namespace

void UserUpgradeUI::CareEvent() {
    showOn(GAME_EVNET_LVL_UPGRADE_SHOW);
    updateOn(GAME_EVNET_LVL_UPGRADE_UPDATA);
    hideOn(GAME_EVNET_LVL_UPGRADE_CLOSE);
}

void UserUpgradeUI::OnCreate() {
    loadLayout<UserUpgradeUIViewLoader>("UserUpgrade.ccbi", "UserUpgradeUIView", BarLoaders::None);
}

void UserUpgradeUIView::bind(engine::Bindings& layout) {
    layout.member("mUserLvl", mUserLvl);
    layout.member("mUserMaxLvl", mUserMaxLvl);
    layout.menu("onButtonRecruitHero", linkTo(GAME_EVENT_RECRUIT_SHOW));
}

void UserUpgradeUIView::onDataUpdate(bool redraw) {
    if (!redraw) return;
    const int level = playerData().GetLevel();
    mUserLvl->setText(std::to_string(level));
    // Once the player's level reaches 75 less kLevelsAbovePlayer, the label stays at 75 however
    // far the player rises.
    mUserMaxLvl->setText(std::to_string(std::min(level + ObjectHero::kLevelsAbovePlayer, kHighestHeroLevel)));
}
