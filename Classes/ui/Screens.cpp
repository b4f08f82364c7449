#include "framework/Screens.h"

#include "engine/layout/LayoutReader.h"
#include "ui/element/MainNavgView.h"
#include "ui/element/MainStatusView.h"

// clang-format off
#include "ui/entry/logoUi.h"

#include "ui/entry/selectRoleUi.h"

#include "ui/entry/loginUi.h"

#include "ui/town/MainPageUI.h"

#include "ui/battle/BattleFieldUI.h"

#include "ui/hero/HeroRecruitUI.h"

#include "ui/hero/HeroBookUI.h"

#include "ui/inventory/SecretStoreUI.h"

#include "ui/hero/LoadDistributeUI.h"

#include "ui/hero/HeroInfoUI.h"

#include "ui/hero/HeroFightChooseUI.h"

#include "ui/base/HeroWoodFightChooseUI.h"

#include "ui/inventory/BagOwnUI.h"

#include "ui/hero/TeamListUI.h"

#include "ui/inventory/EquipmentInspectUI.h"

#include "ui/inventory/EquipmentAllUI.h"

#include "ui/hero/HeroEvolveUI.h"

#include "ui/hero/HeroUpgradeUI.h"

#include "ui/hero/SkillInspectUI.h"

#include "ui/town/SettingUI.h"

#include "ui/battle/LevelListUI.h"

#include "ui/social/MessageUI.h"

#include "ui/social/RankListUI.h"

#include "ui/activity/AltarUI.h"

#include "ui/battle/FightResultUI.h"

#include "ui/town/TipUi.h"

#include "ui/hero/SkillUpgradeEquiUI.h"

#include "ui/hero/HeroEquipUI.h"

#include "ui/inventory/equipmentSellUI.h"

#include "ui/town/userInfoUI.h"

#include "ui/activity/cheeseActivityUI.h"

#include "ui/town/NoticeUi.h"

#include "ui/town/UserUpgradeUI.h"

#include "ui/inventory/rechargeUI.h"

#include "ui/social/ChatMessageUI.h"

#include "ui/activity/achievementUI.h"

#include "ui/entry/UpdataUi.h"

#include "ui/base/taskInfoUI.h"

#include "ui/entry/userLoginUI.h"

#include "ui/base/heroBaseActivityUI.h"

#include "ui/hero/OtherHeroInfoUI.h"

#include "ui/activity/EscortWoodUI.h"

#include "ui/activity/WoodShiZheUI.h"

#include "ui/town/placardUI.h"

#include "ui/inventory/giftDetailUI.h"

std::vector<std::unique_ptr<UI>> createScreens() {
    std::vector<std::unique_ptr<UI>> screens;

    screens.push_back(std::make_unique<logoUi>());

    screens.push_back(std::make_unique<selectRoleUi>());

    screens.push_back(std::make_unique<loginUi>());

    screens.push_back(std::make_unique<MainPageUI>());

    screens.push_back(std::make_unique<BattleFieldUI>());

    screens.push_back(std::make_unique<HeroRecruitUI>());

    screens.push_back(std::make_unique<HeroBookUI>());

    screens.push_back(std::make_unique<SecretStoreUI>());

    screens.push_back(std::make_unique<LoadDistributeUI>());

    screens.push_back(std::make_unique<HeroInfoUI>());

    screens.push_back(std::make_unique<HeroFightChooseUI>());

    screens.push_back(std::make_unique<HeroWoodFightChooseUI>());

    screens.push_back(std::make_unique<BagOwnUI>());

    screens.push_back(std::make_unique<TeamListUI>());

    screens.push_back(std::make_unique<EquipmentInspectUI>());

    screens.push_back(std::make_unique<EquipmentAllUI>());

    screens.push_back(std::make_unique<HeroEvolveUI>());

    screens.push_back(std::make_unique<HeroUpgradeUI>());

    screens.push_back(std::make_unique<SkillInspectUI>());

    screens.push_back(std::make_unique<SettingUI>());

    screens.push_back(std::make_unique<LevelListUI>());

    screens.push_back(std::make_unique<MessageUI>());

    screens.push_back(std::make_unique<RankListUI>());

    screens.push_back(std::make_unique<AltarUI>());

    screens.push_back(std::make_unique<FightResultUI>());

    screens.push_back(std::make_unique<TipUi>());

    screens.push_back(std::make_unique<SkillUpgradeEquiUI>());

    screens.push_back(std::make_unique<HeroEquipUI>());

    screens.push_back(std::make_unique<equipmentSellUI>());

    screens.push_back(std::make_unique<userInfoUI>());

    screens.push_back(std::make_unique<cheeseActivityUI>());

    screens.push_back(std::make_unique<NoticeUi>());

    screens.push_back(std::make_unique<UserUpgradeUI>());

    screens.push_back(std::make_unique<rechargeUI>());

    screens.push_back(std::make_unique<ChatMessageUI>());

    screens.push_back(std::make_unique<achievementUI>());

    screens.push_back(std::make_unique<UpdataUi>());

    screens.push_back(std::make_unique<taskInfoUI>());

    screens.push_back(std::make_unique<userLoginUI>());

    screens.push_back(std::make_unique<heroBaseActivityUI>());

    screens.push_back(std::make_unique<OtherHeroInfoUI>());

    screens.push_back(std::make_unique<EscortWoodUI>());

    screens.push_back(std::make_unique<WoodShiZheUI>());

    screens.push_back(std::make_unique<placardUI>());

    screens.push_back(std::make_unique<giftDetailUI>());

    return screens;
}
// clang-format on

void registerBarLoaders(engine::LayoutReader& reader) {
    reader.registerLoader("MainStatusView", &MainStatusViewLoader::create);
    reader.registerLoader("MainNavgView", &MainNavgViewLoader::create);
}
