/*
 * Plays the activity hub inside the running game and checks its pages, its controller and its
 * layout loader. Tests with the veteran can reach a page with open(), change the local data
 * directly and push an event that makes the hub redraw from it; play() then taps and looks, and
 * the texts or targets it returns are searched. Some tests make the local data disagree with the
 * server on purpose, to see what the hub does with a refusal. The tutorial test logs in by itself,
 * because its save has to change before the launch, and the last test reads one-element layouts
 * from a pack.
 */
#include <gmock/gmock.h>

#include "core/EventSystem.h"
#include "core/platform/SdkHandler.h"
#include "core/table/Columns.h"
#include "core/table/HuoDongKey.h"
#include "core/table/TableId.h"
#include "data/DataPool.h"
#include "data/activity/BloodData.h"
#include "data/activity/HeroAltarData.h"
#include "data/activity/HuoDongData.h"
#include "data/activity/QuJingData.h"
#include "data/item/SelfBagData.h"
#include "data/object/ObjectManager.h"
#include "data/object/PlayerData.h"
#include "data/progress/GuideData.h"
#include "engine/layout/LayoutReader.h"
#include "framework/UI.h"
#include "framework/UISystem.h"
#include "framework/widget/ProgressView.h"
#include "tests/support/SampleWorld.h"
#include "tests/support/ServiceTest.h"
#include "tests/support/VeteranTest.h"
#include "ui/activity/cheeseActivityUI.h"

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kLowerTower = kFirstTowerActivity;
// The id just below the first creep activity. The trial test pairs it with mTowerBtn3, and
// kLowerTower with mTowerBtn1.
constexpr int kUpperTower = kFirstCreepActivity - 1;
constexpr int kEmberStone = 12040010;

using enum ActivityState;

// Searches depth first, the node itself before its children, and returns the first bar found, or
// null when the tree has none. Once a bar is found, the rest of each loop does nothing.
const ProgressView* findBar(const engine::Node& node) {
    const auto* bar = dynamic_cast<const ProgressView*>(&node);
    for (const auto& child : node.children()) {
        if (!bar) bar = findBar(*child);
    }
    return bar;
}

class ActivityHubTest : public VeteranTest {
protected:
    // Enters by the main page's button, which brings up the shake page, and then asks for the
    // wanted page by its number. The wait in between matters: the hub has to be up before it is
    // told to change.
    void open(EM_HUODONG_TYPE page) {
        play("tap onNavg3\n until mShakeIntroduce");
        push(GAME_EVENT_CHEESE_SHOW, {std::to_string(static_cast<int>(page))});
    }

    // Half a second of play follows the event, so that a test looks at the redrawn page. A test
    // that needs the state at once calls pushEventNow instead.
    void push(GAME_EVENT_ID event, const GameEventArgs& arguments = {}) {
        pushEvent(event, arguments);
        play("wait 0.5");
    }

    // Puts one row into the altar table, has the altar data read it again and then redraws;
    // without Initial() the hub would be drawn from the earlier rows. An offering costs the given
    // number of ember stones, and the limit is the total at which the altar is full.
    void leaveOneAltar(int id, int limit, int embers) {
        sample::fillTable(
            TableId::Sacrifice,
            {{id, {{Sacrifice::Limit, limit}, {Sacrifice::CostItem, kEmberStone}, {Sacrifice::CostCount, embers}}}});
        heroAltarData().Initial();
        push(GAME_EVENT_CHEESE_UPDATA);
    }

    // Works only while the hub is the current screen: the cast is to a reference, so another
    // screen's view throws std::bad_cast.
    static cheeseActivityUIView& hub() {
        return dynamic_cast<cheeseActivityUIView&>(*UISystem::GetSingleton()->getCurrentHanlerUi()->view());
    }
};

// Looks through the registered screens rather than at the current one, so the controller can be
// examined while the hub is closed too.
cheeseActivityUI& hubScreen() {
    for (const auto& ui : UISystem::GetSingleton()->registry()) {
        if (auto* hub = dynamic_cast<cheeseActivityUI*>(ui.get())) return *hub;
    }
    throw std::logic_error("the hub is not registered");
}

// Built on GameTest, since VeteranTest would launch and log in during SetUp, before the save could
// be edited.
class HubTutorialTest : public GameTest {
protected:
    // Replaces the first occurrence. If the save lacks the text, find() gives npos and replace()
    // throws std::out_of_range, so a changed fixture stops the test instead of leaving the save as
    // it was.
    void editSave(std::string_view from, std::string_view to) {
        constexpr std::string_view kSave = "practice/players/1.json";
        std::string save = home.read(kSave);
        home.write(kSave, save.replace(save.find(from), from.size(), to));
    }
};

TEST_F(ActivityHubTest, TheControllerStoresWhatEachEventNames) {
    using Kind = EM_HUODONG_TYPE;
    // An event with its arguments, then the whole state expected after it. In these steps a close
    // changes nothing but `shown`, and an update leaves `shown` alone even when it changes the
    // page: {"3"} sent to the closed hub selects the goddess without opening it.
    struct Step {
        GAME_EVENT_ID event;
        GameEventArgs arguments;
        Kind page;
        BloodPage blood;
        ShakeStep shake;
        bool shown;
    };
    // In order: each step starts where the one before it left the controller.
    const std::vector<Step> steps{
        {GAME_EVENT_CHEESE_CLOSE, {}, Kind::Shake, BloodPage::Enter, ShakeStep::Introduction, false},
        {GAME_EVENT_SHAKE_UPDATA, {"2"}, Kind::Shake, BloodPage::Enter, ShakeStep::Waiting, false},
        {GAME_EVENT_BLOODBATTLE_UPDATA, {}, Kind::BloodBattle, BloodPage::Enter, ShakeStep::Waiting, false},
        {GAME_EVENT_BLOODBATTLE_SHOW, {}, Kind::BloodBattle, BloodPage::Floor, ShakeStep::Waiting, true},
        {GAME_EVENT_BLOODBATTLE_UPDATA, {"1"}, Kind::BloodBattle, BloodPage::Buffers, ShakeStep::Waiting, true},
        {GAME_EVENT_CHEESE_CLOSE, {}, Kind::BloodBattle, BloodPage::Buffers, ShakeStep::Waiting, false},
        {GAME_EVENT_CHEESE_CLOSE, {}, Kind::BloodBattle, BloodPage::Buffers, ShakeStep::Waiting, false},
        {GAME_EVENT_SHAKE_SHOW, {}, Kind::Shake, BloodPage::Buffers, ShakeStep::Introduction, true},
        {GAME_EVENT_CHEESE_SHOW, {"3"}, Kind::Altar, BloodPage::Buffers, ShakeStep::Introduction, true},
        {GAME_EVENT_CHEESE_SHOW, {"6", "0"}, Kind::BloodBattle, BloodPage::Enter, ShakeStep::Introduction, true},
        {GAME_EVENT_CHEESE_CLOSE, {}, Kind::BloodBattle, BloodPage::Enter, ShakeStep::Introduction, false},
        {GAME_EVENT_CHEESE_UPDATA, {"other"}, Kind::BloodBattle, BloodPage::Enter, ShakeStep::Introduction, false},
        {GAME_EVENT_SHAKE_UPDATA, {"3"}, Kind::Shake, BloodPage::Enter, ShakeStep::Goddess, false},
        {GAME_EVENT_CHEESE_SHOW, {"1"}, Kind::Tower, BloodPage::Enter, ShakeStep::Goddess, true},
        {GAME_EVENT_CHEESE_CLOSE, {}, Kind::Tower, BloodPage::Enter, ShakeStep::Goddess, false},
        // The list arrives while the shake runs and the goddess is not in the team.
        {GAME_EVENT_CHEESE_UPDATA, {"normal"}, Kind::Shake, BloodPage::Enter, ShakeStep::Introduction, false},
        {GAME_EVENT_CHEESE_SHOW, {}, Kind::Shake, BloodPage::Enter, ShakeStep::Introduction, true},
    };
    // The first step expects an open hub on the shake's introduction, so the table depends on this
    // start.
    play("tap onNavg3\n until mShakeIntroduce");
    cheeseActivityUI& screen = hubScreen();
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const Step& step = steps[index];
        SCOPED_TRACE(index);
        // Handled at once, with no frames in between in which the game could move the controller
        // on.
        pushEventNow(step.event, step.arguments);
        EXPECT_EQ(screen.pageIndex, step.page);
        EXPECT_EQ(screen.bloodBattleState, step.blood);
        EXPECT_EQ(screen.shakeState, step.shake);
        EXPECT_EQ(screen.isShown(), step.shown);
    }
}

TEST_F(ActivityHubTest, ShowingTheBloodBattleAsksForItsEntranceEachTime) {
    // With the stored entrance emptied, the 25 floors can come only from a fresh answer of the
    // server.
    bloodData().enterInfo = {};
    push(GAME_EVENT_CHEESE_SHOW, {"6"});
    play("expect \"Floors cleared: 25\"");

    push(GAME_EVENT_CHEESE_CLOSE);
    // Emptied again, or the first answer would satisfy the second look. The event after it names
    // no page: the controller has kept the blood battle through the close.
    bloodData().enterInfo = {};
    push(GAME_EVENT_CHEESE_SHOW);
    EXPECT_EQ(hubScreen().bloodBattleState, BloodPage::Enter);
    play("expect \"Floors cleared: 25\"");
}

TEST_F(ActivityHubTest, TheEscortOpensOnlyToAPlayerOfItsLevelWithOneOfItsHeroes) {
    open(EM_HUODONG_TYPE::Escort);
    EXPECT_THAT(play("targets"), HasSubstr("onButtonYaYun"));
    const int level = playerData().GetLevel();
    // At level 1 the button can still be tapped, but it brings a message in place of the escort
    // screen.
    playerData().SetLevel(1);
    play("tap onButtonYaYun\n expect \"Escorts open at level\"\n expect not EscortWoodUI");

    // Only the sixth wanted hero counts for nothing, and a hero that no table knows has no head.
    playerData().SetLevel(level);
    QuJingData::WantedHeroes wanted{};
    // The first five places get an id that no table has, which gives the five white heads expected
    // below. The last place gets a hero from the original list, and still the button must go.
    wanted.fill(-7);
    wanted.back() = quJingData().getWantedHeroes().front();
    quJingData().SetHeroTableID(wanted);
    push(GAME_EVENT_CHEESE_UPDATA);
    play("expect \"Recruit one of these heroes\"\n expect n_pos_white.png#5");
    EXPECT_THAT(play("targets"), Not(HasSubstr("onButtonYaYun")));
}

TEST_F(ActivityHubTest, FallsBackToTheMealsWhenTheShakeCloses) {
    open(EM_HUODONG_TYPE::Shake);
    // Ends the shake while the hub stands on its page, so the redraw has to choose another page as
    // well as drop the icon.
    huoDongData().setHuoDongState(kShakeActivity, Over, 0);
    push(GAME_EVENT_CHEESE_UPDATA);
    play(
        "expect \"The Feast Hall\"\n tap onButtonRight\n wait 0.5\n expect n_bear_icon.png\n expect not "
        "n_shake_icon.png");
}

TEST_F(ActivityHubTest, AMealKeepsOneMarkThroughRedraws) {
    open(EM_HUODONG_TYPE::Cheese);
    push(GAME_EVENT_CHEESE_UPDATA);
    // "#2" asks for a second match, so together the two lines say that there is exactly one mark
    // after the extra redraw.
    play("expect n_cheese_text2.png\n expect not n_cheese_text2.png#2");
}

TEST_F(ActivityHubTest, ATrialSaysWhyItCannotBeFought) {
    open(EM_HUODONG_TYPE::Tower);
    // The number is the count of tries used: 3 is refused here, while 2 passes this check further
    // down and gets as far as the level.
    huoDongData().setHuoDongState(kLowerTower, Running, 3);
    play("tap mTowerBtn1\n expect \"all three tries\"\n tap n_dailog_ok.png");

    // No update is pushed this time, so the tap goes to the button drawn earlier, and it has to
    // stay silent.
    huoDongData().setHuoDongState(kLowerTower, Closed, 0);
    play("tap mTowerBtn1\n expect not n_dailog_ok.png");

    // After a redraw the finished trial has no button left, and its hours stand there instead.
    huoDongData().setHuoDongState(kLowerTower, Over, 0);
    push(GAME_EVENT_CHEESE_UPDATA);
    play("expect not mTowerBtn1\n expect \"00:00-24:00\"");

    huoDongData().setHuoDongState(kUpperTower, Running, 2);
    playerData().SetLevel(39);
    play("tap mTowerBtn3\n expect \"level is too low\"\n tap n_dailog_ok.png");

    // The level is still 39, so the message about energy shows that energy is asked about before
    // the level. Confirming it leads on to the user's own screen.
    playerData().actionPoints = 9;
    play("tap mTowerBtn3\n expect \"enough energy\"\n tap n_dailog_ok.png\n until userInfoUI");
}

TEST_F(ActivityHubTest, ClearedAwardsLoseTheirNames) {
    open(EM_HUODONG_TYPE::Altar);
    // Read before the awards are cleared, because the name can't be looked up from an empty slot.
    const std::string gift = ObjectManager::getItemInfoById(playerData().GetSacrificeAward(0)).value().name;
    EXPECT_THAT(play("texts"), HasSubstr(gift));

    // -1 marks an empty slot. All slots are cleared, since a second slot with the same gift would
    // keep its name on the page.
    for (int award = 0; award < PlayerData::kSacrificeAwards; ++award) playerData().SetSacrificeAward(award, -1);
    push(GAME_EVENT_CHEESE_UPDATA);
    EXPECT_THAT(play("texts"), Not(HasSubstr(gift)));
}

TEST_F(ActivityHubTest, AnAltarOffersTheShopUnlessItIsFull) {
    open(EM_HUODONG_TYPE::Altar);
    // 999 stones are more than the player has, so the offer leads to the shop. With a single row
    // in the table, at least four altars are drawn locked.
    leaveOneAltar(0, 50, 999);
    play("expect altar_locked.png#4\n tap \"Offer\"\n expect \"Visit the shop\"\n tap cancelText.png");

    playerData().SetSacrificeDamage(30);
    // A limit of 0 makes the altar full at once, and that is found before the price, which is
    // still 999. The bar has to show 0 here, although 30 of 0 has no percentage.
    leaveOneAltar(0, 0, 999);
    EXPECT_EQ(findBar(hub())->percentage(), 0);
    play("expect \"30/0\"\n tap \"Offer\"\n expect not \"Visit the shop\"");
}

TEST_F(ActivityHubTest, TheFlamesOfARefusedOfferingGoOut) {
    open(EM_HUODONG_TYPE::Altar);
    // The row exists in the local table alone. The price of 1 lets the offering leave for the
    // server, which refuses it, so the total stays at 0 and the flame has to be taken down again.
    constexpr int kUnknownToTheServer = 9;
    leaveOneAltar(kUnknownToTheServer, 50, 1);
    play("tap \"Offer\"\n expect \"0/50\"");
    EXPECT_FALSE(hub().flame().effect());
}

TEST_F(ActivityHubTest, TheGainFloatsUpOnlyForATrainingThatTheServerGranted) {
    open(EM_HUODONG_TYPE::BearPoints);
    // The line's end is part of the search, so that a longer number such as +120 does not count.
    const auto gainShown = [this] { return play("texts").find("+12\n") != std::string::npos; };
    play("tap mButton3\n tap n_dailog_ok.png");
    EXPECT_TRUE(gainShown());

    play("tap mButton1\n tap mButton1\n tap mButton1\n tap mButton1\n wait 1");
    // Sets the local count back after the taps above have used up the tries. The hub therefore
    // sends the request and the server turns it down; with the true count the hub could have
    // refused by itself. An earlier +12 still in the air would spoil the check, hence the wait
    // before.
    playerData().bearPointPurchases = 0;
    play("tap mButton3\n tap n_dailog_ok.png\n expect \"No tries left\"");
    EXPECT_FALSE(hub().flame().effect());
    EXPECT_FALSE(gainShown());

    // At 6 purchases the refusal has a text of its own, which tells it apart from the server's
    // above.
    playerData().bearPointPurchases = 6;
    play("wait 3\n tap mButton1\n expect \"enough training\"");
}

TEST_F(ActivityHubTest, TheShrineWaitsAndShares) {
    open(EM_HUODONG_TYPE::Shake);
    // Sets the number of rings that the result below has to name, so the text doesn't depend on
    // the save.
    huoDongData().setShakeNum(7, false);
    play("until \"rang the bell 7 times\"\n tap onButtonShakeShowResult\n until mShakeStamp\n tap onButtonShare");
    EXPECT_THAT(SdkHandler::shareInfo, testing::AllOf(testing::StartsWith("Aurelia"), HasSubstr("Rowan")));
}

TEST_F(HubTutorialTest, EachGuidedIconIsInView) {
    // The order counts: copy the save, edit it, then launch, since the game reads it on the way
    // in.
    home.copyFixture("veteran");
    editSave("\"level\": 45", "\"level\": 1");
    editSave("\"guideGroup\": 44", "\"guideGroup\": 28");
    launch();
    play("until loginUi\n tap loginenterhover.png\n until n_guide_direction.png\n wait 1\n tap m_guide_mask.png");

    // Each round checks that the icon is in view before the tap on the mask moves the guide one
    // step on. Declared as std::string, the targets can be joined to the script with +.
    for (const std::string target : {"n_xj_icon.png", "onButtonRight", "n_bear_icon.png", "n_xuezhan_icon.png"}) {
        play("wait 0.5\n expect " + target + "\n tap m_guide_mask.png");
    }
    EXPECT_EQ(guideData().currentStep(), GuideStep::StartBloodBattle);
    play("wait 0.5\n expect not n_shake_icon.png");

    // The climb's first floor comes up over the next step, until the server's echo brings the town back.
    play("tap m_guide_mask.png\n wait 1\n expect MainPageUI\n expect n_guide_direction.png");
    EXPECT_EQ(guideData().currentStep(), GuideStep::OpenArena);
    EXPECT_TRUE(bloodData().battleLayer);
}

TEST_F(ActivityHubTest, TheAltarScreenChoosesAnAltarAndCloses) {
    push(GAME_EVENT_ALTAR_SHOW);
    play("expect AltarUI\n tap onAltar3");
    // The buttons count from 1 and the altars from 0, so onAltar3 chooses altar 2.
    EXPECT_EQ(playerData().GetSacrificeID(), 2);
    std::string gifts;
    for (int award = 0; award < PlayerData::kSacrificeAwards; ++award) {
        if (const auto item = ObjectManager::getItemInfoById(playerData().GetSacrificeAward(award))) {
            // Builds the line as the screen writes it: each name followed by a space, the last one
            // included, with empty slots left out.
            gifts += item->name + " ";
        }
    }
    // Without a gift the search below would look for a blank line, which proves nothing.
    ASSERT_FALSE(gifts.empty());
    EXPECT_THAT(play("texts"), HasSubstr("\n" + gifts + "\n"));
    play("tap onClose\n expect not AltarUI\n expect MainPageUI");
}

// Each member takes only a node of its own kind: another kind is reported and leaves the page's own stand-in.
TEST_F(ServiceTest, TheHubTakesForEachMemberOnlyANodeOfItsKind) {
    struct Case {
        std::string_view element;
        std::string_view name;
        bool taken;
    };
    // Most names come in a right and a wrong kind: mTowerText1 takes a sprite and reports a label.
    // The name is no guide to the kind, as mNodePosTower takes a sprite and mNodeMorning a label.
    const Case cases[] = {
        {"sprite", "mTowerText1", true},      {"label", "mTowerText1", false}, {"button", "mCreepBtn2", true},
        {"sprite", "mCreepBtn2", false},      {"button", "mMenuNoon", true},   {"node", "mMenuNoon", false},
        {"sprite", "mProgressPos", true},     {"node", "mProgressPos", false}, {"node", "mHeroImagePos", false},
        {"node", "mGoddessSkillPos1", false}, {"node", "mShakeStamp", false},  {"node", "mShakeSprite", false},
        {"sprite", "mNodePosTower", true},    {"label", "mNodeMorning", true},
    };
    for (const auto& [element, name, taken] : cases) {
        // The list of reported names has to start empty, or a name refused in one case would count
        // against the next case that uses it.
        missing.clear();
        pack.write("Hub.ccbi", engine::concat("<layout class=\"cheeseActivityUIView\"><", element, " name=\"", name,
                                              "\"/></layout>"));
        engine::LayoutReader reader;
        reader.registerLoader("cheeseActivityUIView", &cheeseActivityUIViewLoader::create);
        const engine::RefPtr<engine::Node> hub = reader.read("Hub.ccbi");
        // A refused element must not cost the whole page: the hub is built either way.
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(std::ranges::find(missing, name) == missing.end(), taken) << element << " " << name;
    }
}

}  // namespace
