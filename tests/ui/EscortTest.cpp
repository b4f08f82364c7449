/*
 * Tests the escort page and the road behind it, where envoys move along lanes and can be tapped,
 * inspected and robbed. Tests on the road start with openRoad(), then alter the shared
 * quJingData() or the tables directly and look at the result through scripts or the nodes of the
 * running scene. Touches are sent by hand where something has to happen between press and release,
 * or where the point has no target name. Tables are changed before the tap that makes the game
 * read them.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include <gmock/gmock.h>

#include "core/table/Columns.h"
#include "core/table/ConfigKey.h"
#include "core/table/DBFile.h"
#include "data/DataPool.h"
#include "data/activity/QuJingData.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectManager.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "framework/UISystem.h"
#include "tests/support/GameTest.h"
#include "tests/support/Logins.h"
#include "tests/support/SampleWorld.h"
#include "tests/support/SceneSearch.h"
#include "tests/support/VeteranTest.h"
#include "tools/drive/Stage.h"
#include "ui/activity/EscortWoodUI.h"
#include "ui/activity/escort/EnvoyCard.h"
#include "ui/activity/hub/EscortPage.h"

namespace {

using sample::fillTable;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Finds the point that the driver would tap for this target. The target is split as in a script
// and its first word is used, so it must hold at least one.
engine::Point placeOf(const std::string& target) {
    return drive::Stage().locate(drive::splitWords(target).front());
}

// Searches depth first, the node itself before its children, so of several nodes with one name the
// first in drawing order of the tree is found. The result is null if there is none, and otherwise
// belongs to the scene and is valid as long as its node.
const engine::Node* named(const engine::Node& node, std::string_view name) {
    if (node.name() == name) return &node;
    for (const auto& child : node.children()) {
        if (const engine::Node* found = named(*child, name)) return found;
    }
    return nullptr;
}

class EscortTest : public VeteranTest {
protected:
    // Starts from a screen that shows the navigation bar, and returns once the road is up, so that
    // callers can look for its nodes straight away.
    void openRoad() { play("tap onNavg3\n wait 0.5\n tap n_qujing_icon.png\n tap onButtonYaYun\n until EscortWoodUI"); }

    // A tap as the driver makes it, at a point that no target names.
    void tapAt(engine::Point point) {
        auto& finger = engine::TouchDispatcher::instance();
        finger.touchBegan(point);
        play("wait 0.05");
        finger.touchEnded(point);
        play("wait 0.3");
    }

    // Gives the first escort led by this envoy, which must be on the road: without one, find()
    // returns the end, which can't be dereferenced. The vector is a local list of pointers, so the
    // reference returned does not end with it.
    static QuJingPlayerData& onlyEnvoy(int envoyId) {
        const std::vector<QuJingPlayerData*> escorts = quJingData().getEscorts();
        return **std::ranges::find(escorts, envoyId, &QuJingPlayerData::envoyId);
    }
    static QuJingPlayerData& onlyPegasus() { return onlyEnvoy(kTopEnvoy); }

    static constexpr int kTopEnvoy = 5;
};

TEST(EnvoyCells, AreFormattedAsTheTableStoresThem) {
    DBFile envoys;
    // The types come from the table's second line, whatever the column names suggest. Level is
    // text here and Name a number, so "%s" and "%d" fit only if each cell is passed on in its
    // stored type.
    ASSERT_TRUE(envoys.CreateDBFromMemory("Id\tLevel\tName\nINT\tSTRING\tINT\n1\tfirst\t7\n"));
    const Row envoy = envoys.GetFieldsByIndexKey(1);
    EXPECT_EQ(formatText("%s %d", storedCell(envoy, QuJing::Level), storedCell(envoy, QuJing::Name)), "first 7");
}

TEST_F(EscortTest, TheOpeningTimesJoinOnlyWholePeriods) {
    // "930|1130" is padded to 09:30-11:30. A period of -1 is left out together with its comma, and
    // "930" without an end gives no time at all.
    const struct {
        const char *first, *second, *third, *times;
    } cases[] = {{"930|1130", "-1", "1900|2100", "09:30-11:30,19:00-21:00"},
                 {"-1", "930|1130", "-1", "09:30-11:30"},
                 {"930", "-1", "-1", ""}};
    for (const auto& [first, second, third, times] : cases) {
        fillTable(TableId::QuJing,
                  {{1, {{QuJing::Period1, first}, {QuJing::Period2, second}, {QuJing::Period3, third}}}});
        EXPECT_EQ(EscortPage::openingTimes(QuJingData::getTableDataById(1)), times);
    }
}

// Texts of its own, without the rest of the pack's.
class EscortPageTest : public GameTest {
protected:
    void SetUp() override {
        // Must be set before launch(). The tests below put one or two texts in place of the whole
        // table, so other texts of the page are missing.
        options.strict = false;
        launch("veteran");
        play(veteranLogin());
        play("tap onNavg3\n wait 0.5\n tap n_qujing_icon.png\n expect mYaYunBtn\n expect mHero1");
    }

    // Tapping the icon of the page that is already open draws it again, which brings changed
    // tables onto the screen.
    void redrawPage() { play("tap n_qujing_icon.png"); }
};

TEST_F(EscortPageTest, CutsItsLinesToTheirBuffers) {
    // The text is cut to 255 characters, which with the closing null fill 256. The number put in
    // for "%d" stands behind the 300 letters and is lost, while the short "Escorts: %d" keeps its
    // number.
    const std::string tooLong(300, 'w');
    fillTable(TableId::Lang, {{static_cast<int>(Text::RobsLeft), {{Lang::Text, (tooLong + "%d").c_str()}}},
                              {static_cast<int>(Text::EscortsLeft), {{Lang::Text, "Escorts: %d"}}}});
    redrawPage();
    const std::vector<std::string> texts = drive::Stage().texts();
    EXPECT_THAT(texts, Contains(tooLong.substr(0, 255)));
    EXPECT_THAT(texts, Contains("Escorts: 3"));

    const std::string tooLongTip(300, 'v');
    fillTable(TableId::Lang, {{static_cast<int>(Text::EscortLocked), {{Lang::Text, (tooLongTip + "%d").c_str()}}}});
    // A required level of 99 locks the escort button, so that the tap brings up the overlong tip
    // instead of the road.
    fillTable(TableId::Config, {{ConfigKey::EscortLevel, {{Config::Value, 99}}}});
    play("tap mYaYunBtn\n wait 0.1");
    EXPECT_THAT(drive::Stage().texts(), Contains(tooLongTip.substr(0, 255)));
}

TEST_F(EscortPageTest, HidesTheHeroesAndTheButtonWithoutTheHeroesTable) {
    fillTable(TableId::HeroAttr, {});
    redrawPage();
    play("expect not mYaYunBtn\n expect not mHero1\n expect not mHero5");
}

TEST_F(EscortTest, APressOutlastsTheRoadsRefreshesButNotItsEscort) {
    openRoad();
    play("tap onButtonFighter");
    auto& finger = engine::TouchDispatcher::instance();
    const engine::Point pegasus = placeOf("envoy_road_5.png");
    // The finger stays down while the road refreshes, and its release at the same point must still
    // count as a tap on the envoy and open the panel.
    finger.touchBegan(pegasus);
    play("wait 1");
    finger.touchEnded(pegasus);
    // Put together while the escort exists: after its removal onlyPegasus() would find nothing,
    // yet the panel is still expected to show this name.
    const std::string warden = "expect \"Warden: " + onlyPegasus().ownerName + "\"";
    play(warden);

    // The escort goes between the press on the rob button and its release.
    const engine::Point rob = placeOf("onShiZheLJBtn");
    finger.touchBegan(rob);
    quJingData().RemovePlayerDataByData(onlyPegasus().owner);
    finger.touchEnded(rob);
    play("wait 1\n expect not envoy_road_5.png\n expect EscortWoodUI\n expect mNodeshiZheXinxi\n" + warden);
    EXPECT_NE(dataPool().m_FightKind, FightKind::Escort);
}

TEST_F(EscortTest, AnEnvoyClimbsItsLaneAndLeavesItsPanelOpenOnArrival) {
    openRoad();
    play("tap onButtonFighter");
    const engine::Point before = placeOf("envoy_road_5.png");
    // A countdown this short brings the envoy near the end of its lane, so it arrives within the
    // limit of 3 below. Until then x stays at 570 and y grows, as y points upwards.
    onlyPegasus().countdown = 2'000;
    play("wait 0.3");
    const engine::Point after = placeOf("envoy_road_5.png");
    EXPECT_FLOAT_EQ(before.x, 570);
    EXPECT_FLOAT_EQ(after.x, 570);
    EXPECT_GT(after.y, before.y);

    play("tap envoy_road_5.png");
    const std::string warden = "expect \"Warden: " + onlyPegasus().ownerName + "\"";
    play(warden + "\n until not envoy_road_5.png 3");
    // A redraw of the road after the arrival must not close the panel either, although its escort
    // is gone.
    pushEvent(GAME_EVNET_LVL_ESCORTWOOD_UPDATA);
    play("wait 0.5\n expect mNodeshiZheXinxi\n" + warden);
}

TEST_F(EscortTest, ATapOnAnEnvoyBehindTheOpenPanelTurnsThePanelToIt) {
    openRoad();
    play("tap onButtonFighter\n tap envoy_road_1.png");
    const engine::Point panel = placeOf("mNodeshiZheXinxi");
    const engine::Point elephant = placeOf("envoy_road_4.png");
    // Makes sure that the second envoy is close enough to the panel's middle to lie behind it;
    // otherwise the tap would not test what it is meant to.
    ASSERT_LT((elephant - panel).length(), 200);
    play("tap envoy_road_4.png\n expect \"Warden: " + onlyEnvoy(4).ownerName + "\"");
    play("tap onShiZheLJCancel\n expect not mNodeshiZheXinxi");
}

TEST_F(EscortTest, ATapOnAnEnvoyBesideTheGuardsClosesThemAndHidesNothingElse) {
    openRoad();
    play("expect mNodeBuZhen\n expect not mNodeshiZheXinxi");
    const engine::Node& scene = *engine::Director::instance().runningScene();
    const engine::Point board = named(scene, "mNodeBuZhen")->position();
    // Left of the guards' places, on the board.
    const auto& envoys = named(scene, "mSpriteContent")->children();
    // Looks for an envoy more than 180 to the left of the board's middle, and less than 180 above
    // or below it. Since the envoys move, the place is taken from the scene, and the test stops if
    // none is there.
    const auto beside = std::ranges::find_if(envoys, [&](const auto& envoy) {
        const engine::Point at = envoy->worldBox().center();
        return at.x < board.x - 180 && std::abs(at.y - board.y) < 180;
    });
    ASSERT_NE(beside, envoys.end());
    tapAt((*beside)->worldBox().center());
    play("expect mNodeshiZheXinxi\n expect not mNodeBuZhen");
    // The flag must follow the hidden board. The cast to a reference throws if another screen is
    // the current one.
    EXPECT_FALSE(dynamic_cast<EscortWoodUI&>(*UISystem::GetSingleton()->getCurrentHanlerUi()).formationOpen);

    // Over the information, the guards keep its buttons from the finger.
    const engine::Point rob = placeOf("onShiZheLJBtn");
    play("tap onButtonBuzhen\n expect mNodeBuZhen\n expect mNodeshiZheXinxi");
    EXPECT_THAT(play("targets"), Not(HasSubstr("onShiZheLJ")));
    tapAt(rob);
    EXPECT_NE(dataPool().m_FightKind, FightKind::Escort);
}

TEST_F(EscortTest, TheOwnEscortAndARobberyTooManyAreNotFought) {
    openRoad();
    // The third envoy with this picture is the player's own, just set out, as its warden's name
    // shows. The rob button must not start a fight against it.
    play(R"(tap onButtonFighter
            tap onButtonYaYun
            tap onButtonStartYaYun
            tap envoy_road_1.png#3
            expect "Warden: Rowan"
            tap onShiZheLJBtn)");

    // With no robberies left, an escort of someone else is refused too, this time with a message.
    // The check of the fight kind below covers both refusals.
    quJingData().robsLeft = 0;
    play("tap onShiZheLJCancel\n tap envoy_road_5.png\n tap onShiZheLJBtn\n expect \"No ambushes left today.\"");
    EXPECT_NE(dataPool().m_FightKind, FightKind::Escort);
}

TEST_F(EscortTest, TheServerKeepsAFormationRearrangedByDragging) {
    openRoad();
    // The formation expected, rearranged here step by step beside the one on the screen. The drags
    // look up the hero's picture in it, so each swap has to follow its drag before the next one.
    TeamGuids team = quJingData().getTeam();
    const auto drag = [&](std::size_t from, const std::string& to) {
        play("drag " + objectManager().find<ObjectHero>(team[from])->GetHeadIcon() + " " + to);
    };
    // Places are named from 1 and the team is counted from 0: dragging hero 1 to mPos3 swaps
    // entries 1 and 2.
    drag(1, "mPos3");
    std::swap(team[1], team[2]);
    drag(0, "mPos6");
    std::swap(team[0], team[5]);
    // Dropped away from every place, the hero returns to its own and nothing is swapped.
    drag(3, "320,800");
    EXPECT_EQ(quJingData().getTeam(), team);

    play("restart");
    logIn();
    openRoad();
    EXPECT_EQ(quJingData().getTeam(), team);
}

TEST_F(EscortTest, TheJumpAsksWheneverItsPriceIsAboveZero) {
    openRoad();
    play("tap onButtonYaYun");
    // The envoy's own row, even with the name "Free", has no say in the price: 1500 is still
    // asked, and cancelling leaves envoy 1 chosen. The price is the Config value, and once that is
    // 0 the jump to envoy 5 happens without a question.
    fillTable(TableId::QuJing,
              {{kTopEnvoy, {{QuJing::Name, "Free"}, {QuJing::Picture, "-1"}, {QuJing::RoadPicture, "-1"}}}});
    play("tap onButtonGetJQR\n expect \"Pay 1500\"\n tap cancelText.png");
    EXPECT_EQ(quJingData().envoyId, 1);

    fillTable(TableId::Config, {{ConfigKey::TopEnvoyCost, {{Config::Value, 0}}}});
    play("tap onButtonGetJQR\n expect not cancelText.png");
    EXPECT_EQ(quJingData().envoyId, kTopEnvoy);
}

class EscortAtSize : public EscortTest, public testing::WithParamInterface<const char*> {
protected:
    // The size has to be in the options before SetUp() launches the game, and GetParam() can
    // already be used in the constructor. value() throws for a text that is not a size.
    EscortAtSize() { options.game.size = desktop::FrameSize::parse(GetParam()).value(); }
};

TEST_P(EscortAtSize, TheOwnEscortsStripLiesBetweenTheWoodBarAndTheRoad) {
    openRoad();
    play(R"(tap onButtonFighter
            tap onButtonYaYun
            until WoodShiZheUI
            tap onButtonStartYaYun
            until not WoodShiZheUI
            wait 3
            expect mSelfTiPNode)");
    const engine::Node& scene = *engine::Director::instance().runningScene();
    const engine::Node* strip = named(scene, "mSelfTiPNode");
    const engine::Node* road = named(scene, "mSpriteContent");
    // An empty road must stop the test here: the lowest envoy would stay at the largest float, and
    // the comparison with it would hold for any strip.
    ASSERT_TRUE(strip && road && !road->children().empty());
    // The own envoy has just set out, and stands as low as an envoy can.
    float lowestEnvoy = std::numeric_limits<float>::max();
    for (const auto& envoy : road->children()) lowestEnvoy = std::min(lowestEnvoy, envoy->worldBox().minY());
    // With y pointing upwards, the strip's top may reach the lowest envoy's lower edge, and its
    // bottom may go down to the upper edge of the last wood bar drawn.
    EXPECT_LE(strip->worldBox().maxY(), lowestEnvoy);
    EXPECT_GE(strip->worldBox().minY(), visibleSprites("bar_wood.png").back()->worldBox().maxY());
}

INSTANTIATE_TEST_SUITE_P(Each, EscortAtSize, testing::Values("640x960", "640x1136", "768x1024"));

}  // namespace
