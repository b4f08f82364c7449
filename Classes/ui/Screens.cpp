/*
 * Builds one instance of each listed screen and tells a layout reader which shared bars it can
 * create. createScreens passes its type list to a template that constructs the screens from left
 * to right and leaves the caller as their sole owner. registerBarLoaders works apart from that and
 * ties the name of a bar to the function that creates its view.
 */
#include "framework/Screens.h"

#include "engine/layout/LayoutReader.h"
#include "framework/ViewLoader.h"
#include "ui/activity/AltarUI.h"
#include "ui/activity/EscortWoodUI.h"
#include "ui/activity/WoodShiZheUI.h"
#include "ui/activity/achievementUI.h"
#include "ui/activity/cheeseActivityUI.h"
#include "ui/base/HeroWoodFightChooseUI.h"
#include "ui/base/heroBaseActivityUI.h"
#include "ui/base/taskInfoUI.h"
#include "ui/battle/BattleFieldUI.h"
#include "ui/battle/FightResultUI.h"
#include "ui/battle/LevelListUI.h"
#include "ui/element/MainNavgView.h"
#include "ui/element/MainStatusView.h"
#include "ui/entry/UpdataUi.h"
#include "ui/entry/loginUi.h"
#include "ui/entry/logoUi.h"
#include "ui/entry/selectRoleUi.h"
#include "ui/entry/userLoginUI.h"
#include "ui/hero/HeroBookUI.h"
#include "ui/hero/HeroEquipUI.h"
#include "ui/hero/HeroEvolveUI.h"
#include "ui/hero/HeroFightChooseUI.h"
#include "ui/hero/HeroInfoUI.h"
#include "ui/hero/HeroRecruitUI.h"
#include "ui/hero/HeroUpgradeUI.h"
#include "ui/hero/LoadDistributeUI.h"
#include "ui/hero/OtherHeroInfoUI.h"
#include "ui/hero/SkillInspectUI.h"
#include "ui/hero/SkillUpgradeEquiUI.h"
#include "ui/hero/TeamListUI.h"
#include "ui/inventory/BagOwnUI.h"
#include "ui/inventory/EquipmentAllUI.h"
#include "ui/inventory/EquipmentInspectUI.h"
#include "ui/inventory/SecretStoreUI.h"
#include "ui/inventory/equipmentSellUI.h"
#include "ui/inventory/giftDetailUI.h"
#include "ui/inventory/rechargeUI.h"
#include "ui/social/ChatMessageUI.h"
#include "ui/social/MessageUI.h"
#include "ui/social/RankListUI.h"
#include "ui/town/MainPageUI.h"
#include "ui/town/NoticeUi.h"
#include "ui/town/SettingUI.h"
#include "ui/town/TipUi.h"
#include "ui/town/UserUpgradeUI.h"
#include "ui/town/placardUI.h"
#include "ui/town/userInfoUI.h"

namespace {

template <class... Screen>
std::vector<std::unique_ptr<UI>> createInOrder() {
    // The comma fold below runs from left to right, so a screen's index in the vector is its place
    // in the type list. Pushing one at a time moves the pointers in; an initializer list would
    // have to copy them, which unique_ptr forbids.
    std::vector<std::unique_ptr<UI>> screens;
    (screens.push_back(std::make_unique<Screen>()), ...);
    return screens;
}

}  // namespace

std::vector<std::unique_ptr<UI>> createScreens() {
    // A new screen must be named here as well as included above, and needs a constructor without
    // arguments. Inserting it in the middle shifts the index of those after it.
    return createInOrder<logoUi, selectRoleUi, loginUi, MainPageUI, BattleFieldUI, HeroRecruitUI, HeroBookUI,
                         SecretStoreUI, LoadDistributeUI, HeroInfoUI, HeroFightChooseUI, HeroWoodFightChooseUI,
                         BagOwnUI, TeamListUI, EquipmentInspectUI, EquipmentAllUI, HeroEvolveUI, HeroUpgradeUI,
                         SkillInspectUI, SettingUI, LevelListUI, MessageUI, RankListUI, AltarUI, FightResultUI, TipUi,
                         SkillUpgradeEquiUI, HeroEquipUI, equipmentSellUI, userInfoUI, cheeseActivityUI, NoticeUi,
                         UserUpgradeUI, rechargeUI, ChatMessageUI, achievementUI, UpdataUi, taskInfoUI, userLoginUI,
                         heroBaseActivityUI, OtherHeroInfoUI, EscortWoodUI, WoodShiZheUI, placardUI, giftDetailUI>();
}

void registerBarLoaders(engine::LayoutReader& reader, BarLoaders bars) {
    // The status bar comes only with Both, the navigation bar with every value but None. Both
    // therefore registers two loaders and Navigation just the second.
    if (bars == BarLoaders::Both) reader.registerLoader("MainStatusView", &MainStatusViewLoader::create);
    if (bars != BarLoaders::None) reader.registerLoader("MainNavgView", &MainNavgViewLoader::create);
}
