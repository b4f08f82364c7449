/*
 * Opens the registered screens one after another at three frame sizes and draws each, so that
 * missing content comes to light. A second test walks along chains of screens and closes them
 * again from the top. Both log in as the veteran and take the event that opens a screen from
 * kScreenOpenings, so a new screen needs an entry there, or a way of its own as the two fight
 * screens have.
 */
#include <algorithm>

#include "engine/draw/Image.h"
#include "framework/UI.h"
#include "framework/UISystem.h"
#include "tests/support/GameTest.h"
#include "tests/support/Logins.h"
#include "tests/support/ScreenOpenings.h"

namespace {

class EveryScreen : public GameTest, public testing::WithParamInterface<desktop::FrameSize> {
protected:
    // Drawing the frame also reads the pictures' pixels, and the run is strict.
    void see(std::string_view screen, std::string_view sign = {}) {
        // A screen with a sign is awaited by that sign, and one without by its name. Drawing comes
        // before the check, so that whatever the drawing reads is checked too.
        play(engine::concat("until ", sign.empty() ? screen : sign));
        driver->drawFrame();
        driver->checkContent();
        seen.push_back(screen);
    }

    // Holds views, not copies, so the names passed to see() must outlive the test's use of them;
    // they are literals and keys of kScreenOpenings.
    std::vector<std::string_view> seen;
};

TEST_P(EveryScreen, OpensWithNothingMissing) {
    options.game.size = GetParam();
    launch("veteran");
    play(veteranLogin());

    // A fight opens these two screens, the result following the battlefield by itself. They must
    // not be in kScreenOpenings as well, or they would be counted twice below.
    play(kStartAFight);
    see("BattleFieldUI");
    play("until FightResultUI 120\nwait 2");
    see("FightResultUI");
    play("tap onButtonClose");

    // The update screen asks for a package as it opens, and the answer would end the session.
    server().setHttpReachable(false);
    for (const auto& [screen, opening] : kScreenOpenings) {
        SCOPED_TRACE(screen);
        openScreen(opening);
        see(screen, opening.sign);
    }

    const auto& registry = UISystem::GetSingleton()->registry();
    // The number has to be raised with each screen that is registered. The loop then demands that
    // each was seen exactly once, so a screen left out fails just like one opened twice.
    EXPECT_EQ(registry.size(), 45u);
    for (const auto& ui : registry) {
        EXPECT_EQ(std::ranges::count(seen, ui->className()), 1) << ui->className() << " was left out";
    }
}

INSTANTIATE_TEST_SUITE_P(DesignSizes, EveryScreen,
                         testing::Values(desktop::FrameSize{640, 1136}, desktop::FrameSize{640, 960},
                                         desktop::FrameSize{768, 1024}),
                         [](const auto& test) { return engine::concat(test.param.width, 'x', test.param.height); });

using ScreenRoutes = GameTest;

// Each screen of a route is opened from the one before it, which UIMutexTable.tab must leave there to return to.
TEST_F(ScreenRoutes, LeadBackTheWayTheyCame) {
    const std::vector<std::vector<std::string_view>> routes{
        {"MainPageUI", "HeroInfoUI", "HeroEquipUI", "EquipmentInspectUI"},
        {"TeamListUI", "HeroInfoUI", "HeroEquipUI", "LoadDistributeUI"},
        {"HeroBookUI", "HeroInfoUI", "SkillInspectUI", "SkillUpgradeEquiUI"},
        {"heroBaseActivityUI", "HeroInfoUI", "HeroUpgradeUI"},
        {"heroBaseActivityUI", "HeroWoodFightChooseUI"},
        {"TeamListUI", "HeroEvolveUI"},
        {"RankListUI", "OtherHeroInfoUI", "EquipmentInspectUI"},
        {"cheeseActivityUI", "EscortWoodUI", "WoodShiZheUI"},
        {"cheeseActivityUI", "EscortWoodUI", "UserUpgradeUI"},
        {"LevelListUI", "userInfoUI", "MessageUI"},
        {"MainPageUI", "HeroFightChooseUI", "achievementUI"},
        {"MainPageUI", "ChatMessageUI"},
        {"MainPageUI", "placardUI"},
        {"BagOwnUI", "giftDetailUI"},
    };
    launch("veteran");
    play(veteranLogin());
    // A reference to the live list, so the names are collected anew for each comparison and follow
    // the screens as they open and close.
    const std::vector<UI*>& shown = UISystem::GetSingleton()->showList();
    const auto shownNames = [&] {
        std::vector<std::string_view> names;
        for (const UI* ui : shown) names.push_back(ui->className());
        return names;
    };

    for (std::vector<std::string_view> route : routes) {
        // Routes start from the main page, but the whole list is compared: where a route begins
        // with another screen, the main page must have made way for it.
        openScreen(kScreenOpenings.at("MainPageUI"));
        for (const std::string_view screen : route) {
            // The event is handled while the game runs on, so the short wait lets a screen open
            // before the next one is asked for.
            pushEvent(kScreenOpenings.at(screen).event, kScreenOpenings.at(screen).args);
            play("wait 0.1");
        }
        ASSERT_EQ(shownNames(), route);
        // Closing the top screen must bring the list back to the route without its last name:
        // {"TeamListUI", "HeroEvolveUI"} becomes {"TeamListUI"}. The first screen stays, as
        // nothing lies before it to return to.
        while (route.size() > 1) {
            shown.back()->Show(false);
            route.pop_back();
            ASSERT_EQ(shownNames(), route);
        }
    }
}

}  // namespace
