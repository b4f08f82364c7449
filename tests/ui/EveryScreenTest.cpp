#include <algorithm>
#include <map>

#include "data/DataPool.h"
#include "data/item/Item.h"
#include "data/item/SelfBagData.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectSelf.h"
#include "data/object/ObjectSkill.h"
#include "engine/draw/Image.h"
#include "framework/UI.h"
#include "framework/UISystem.h"
#include "tests/support/GameTest.h"
#include "tests/support/Logins.h"

namespace {

struct Opening {
    GAME_EVENT_ID event;
    GameEventArgs args = {};
    // What proves that it is shown, for a screen that stays out of the show list.
    std::string_view sign = {};
};

// The way from the main page to each screen, but for the two of a fight.
const std::map<std::string_view, Opening> kOpenings{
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

class EveryScreen : public GameTest, public testing::WithParamInterface<desktop::FrameSize> {
protected:
    static void selectSomethingOfEachKind() {
        DataPool& pool = dataPool();
        pool.m_pSelectHero = playerData().GetFightHero().front();
        pool.m_pSelectSkill = pool.m_pSelectHero->GetSkill(0);
        pool.m_pSelectItem = bagData().getItems(EM_ITEM_CONTAINER_TYPE::EquipBag).front();
        pool.m_pOtherPlayer = &ownPlayer();
    }

    // Drawing the frame also reads the pictures' pixels, and the run is strict.
    void see(std::string_view screen, std::string_view sign = {}) {
        play(engine::concat("until ", sign.empty() ? screen : sign));
        driver->drawFrame();
        driver->checkContent();
        seen.push_back(screen);
    }

    std::vector<std::string_view> seen;
};

TEST_P(EveryScreen, OpensWithNothingMissing) {
    options.game.size = GetParam();
    launch("veteran");
    play(kVeteranLogin);

    play("tap onNavg2\ntap n_bat_cha_text.png");
    see("BattleFieldUI");
    play("until FightResultUI 120\nwait 2");
    see("FightResultUI");
    play("tap onButtonClose");

    // The update screen asks for a package as it opens, and the answer would end the session.
    server().setHttpReachable(false);
    for (const auto& [screen, opening] : kOpenings) {
        SCOPED_TRACE(screen);
        pushEventNow(GAME_EVENT_MAINPAGE_SHOW);
        selectSomethingOfEachKind();
        pushEvent(opening.event, opening.args);
        see(screen, opening.sign);
    }

    const auto& registry = UISystem::GetSingleton()->registry();
    EXPECT_EQ(registry.size(), 45u);
    for (const auto& ui : registry) {
        EXPECT_EQ(std::ranges::count(seen, ui->className()), 1) << ui->className() << " was left out";
    }
}

INSTANTIATE_TEST_SUITE_P(DesignSizes, EveryScreen,
                         testing::Values(desktop::FrameSize{640, 1136}, desktop::FrameSize{640, 960},
                                         desktop::FrameSize{768, 1024}),
                         [](const auto& test) { return engine::concat(test.param.width, 'x', test.param.height); });

}  // namespace
