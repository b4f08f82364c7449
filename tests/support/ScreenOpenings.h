// The way to each screen for a player who has logged in, without the taps.
#pragma once

#include <map>
#include <string_view>

#include "core/EventSystem.h"
#include "data/DataPool.h"
#include "data/item/Item.h"
#include "data/item/SelfBagData.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectSelf.h"
#include "data/object/ObjectSkill.h"

struct ScreenOpening {
    GAME_EVENT_ID event;
    GameEventArgs args = {};
    // What proves that it is shown, for a screen that stays out of the show list.
    std::string_view sign = {};
};

// The way from the main page to each screen, but for the two of a fight.
inline const std::map<std::string_view, ScreenOpening> kScreenOpenings{
    {"logoUi", {GAME_EVENT_LOGO_SHOW}},
    {"selectRoleUi", {GAME_EVENT_SELECTROLE_SHOW}},
    {"loginUi", {GAME_EVENT_LOGIN_SHOW}},
    {"MainPageUI", {GAME_EVENT_MAINPAGE_SHOW}},
    {"HeroRecruitUI", {GAME_EVENT_RECRUIT_SHOW}},
    {"HeroBookUI", {GAME_EVENT_HEROBOOK_SHOW}},
    {"SecretStoreUI", {GAME_EVENT_SECRETSTORE_SHOW}},
    {"LoadDistributeUI", {GAME_EVENT_LOADDISTRIBUTE_SHOW}},
    {"HeroInfoUI", {GAME_EVENT_HEROINFO_SHOW}},
    {"HeroFightChooseUI", {GAME_EVENT_HEROFIGHTCHOOSE_SHOW}},
    {"HeroWoodFightChooseUI", {GAME_EVENT_HEROWOODFIGHTCHOOSE_SHOW}},
    {"BagOwnUI", {GAME_EVENT_BAGOWN_SHOW}},
    {"TeamListUI", {GAME_EVENT_TEAMLIST_SHOW}},
    {"EquipmentInspectUI", {GAME_EVENT_EQUIPMENTINSPECT_SHOW}},
    {"EquipmentAllUI", {GAME_EVENT_EQUIPMENTALL_SHOW}},
    {"HeroEvolveUI", {GAME_EVENT_HEROEVOLVE_SHOW}},
    {"HeroUpgradeUI", {GAME_EVENT_HEROUPGRADE_SHOW}},
    {"SkillInspectUI", {GAME_EVENT_SKILLINSPECT_SHOW}},
    {"SettingUI", {GAME_EVENT_SETTING_SHOW}},
    {"LevelListUI", {GAME_EVENT_LEVELLIST_SHOW}},
    {"MessageUI", {GAME_EVENT_MESSAGE_SHOW}},
    {"RankListUI", {GAME_EVENT_RANKLIST_SHOW}},
    {"AltarUI", {GAME_EVENT_ALTAR_SHOW}},
    {"TipUi", {GAME_EVENT_TIP_UPDATA, {"A tip"}, R"("A tip")"}},
    {"SkillUpgradeEquiUI", {GAME_EVENT_SKILLUPGRADE_EQU_SHOW}},
    {"HeroEquipUI", {GAME_EVENT_HERO_EQUI_SHOW}},
    {"equipmentSellUI", {GAME_EVENT_EQUIPMENT_SELL_SHOW}},
    {"userInfoUI", {GAME_EVENT_USER_INFO_SHOW}},
    {"cheeseActivityUI", {GAME_EVENT_CHEESE_SHOW}},
    {"NoticeUi", {GAME_EVENT_NOTICE_UPDATA, {"A notice"}, R"("A notice" 60)"}},
    {"UserUpgradeUI", {GAME_EVNET_LVL_UPGRADE_SHOW}},
    {"rechargeUI", {GAME_EVENT_RECHARGE_SHOW}},
    {"ChatMessageUI", {GAME_EVENT_CHATMESSAGE_SHOW}},
    {"achievementUI", {GAME_EVENT_ACHIEVE_SHOW}},
    {"UpdataUi", {GAME_EVENT_UPDATAUI_SHOW}},
    {"taskInfoUI", {GAME_EVENT_TASKINFO_SHOW}},
    {"userLoginUI", {GAME_EVNET_USER_LOGIN_SHOW}},
    {"heroBaseActivityUI", {GAME_EVENT_BASE_ACTIVITY_SHOW}},
    {"OtherHeroInfoUI", {GAME_EVENT_OTHERHEROINFO_SHOW}},
    {"EscortWoodUI", {GAME_EVNET_LVL_ESCORTWOOD_SHOW}},
    {"WoodShiZheUI", {GAME_EVNET_WOODSHIZHE_SHOW}},
    {"placardUI", {GAME_EVENT_PLACARD_SHOW}},
    {"giftDetailUI", {GAME_EVENT_GIFTDETAIL_SHOW, {"1"}}},
};

// From the veteran's main page to a fight that is won.
inline constexpr const char* kStartAFight = "tap onNavg2\ntap n_bat_cha_text.png";

// Goes by way of the main page, and selects something of each kind that a screen may be about. The screen comes in the
// next tick.
inline void openScreen(const ScreenOpening& opening) {
    pushEventNow(GAME_EVENT_MAINPAGE_SHOW);
    DataPool& pool = dataPool();
    pool.m_pOtherPlayer = &ownPlayer();
    if (const auto team = playerData().GetFightHero(); !team.empty() && team.front()) {
        pool.m_pSelectHero = team.front();
        pool.m_pSelectSkill = team.front()->GetSkill(0);
    }
    if (const auto items = bagData().getItems(EM_ITEM_CONTAINER_TYPE::EquipBag); !items.empty()) {
        pool.m_pSelectItem = items.front();
    }
    pushEvent(opening.event, opening.args);
}
