/*
 * Plays the activities of a day through a client: meals, tower trials, altars and the goddess. The
 * helpers send one request each, and the tests read the refusal or notice, the changed attributes
 * and the client's own detail. Time moves only when a test calls pass(), so opening hours and
 * daily limits are reached by adding hours to the morning at which the fixture starts.
 */
#include "core/table/HuoDongKey.h"
#include "tests/practice/PracticeTest.h"

namespace {

using practice::kDay;
using practice::kHour;

constexpr int kBreakfast = kFirstMealActivity;
constexpr int kLunch = kFirstMealActivity + 1;
constexpr int kLowerTower = kFirstTowerActivity;
// The last tower has the id just before the first creep activity.
constexpr int kUpperTower = kFirstCreepActivity - 1;
constexpr int kEmberStone = 12040010;

// The veteran's day stands at eight in the morning.
class ActivityTest : public PracticeTest {
protected:
    std::optional<Text> eat(int meal) {
        client->send<CGEatCheesePacket>([&](auto& request) { request.activityId = meal; });
        return client->result();
    }

    // An accepted trial gives no result text, so nullopt means that the try was granted.
    std::optional<Text> attempt(int trial) {
        client->send<CGRefreshCopyScenePacket>([&](auto& request) { request.activityId = trial; });
        return client->result();
    }

    void visitAltar(EM_SACRIFICE_OPER_TYPE operation, int altar) {
        client->send<CGSacrificePacket>([&](auto& request) {
            request.operation = operation;
            request.altarId = altar;
        });
    }

    // The fields of this packet are optional. The tests call value() where a field must have been
    // sent, so a missing one throws instead of passing as 0.
    GCRetHumanDetailAttrPacket news() const { return client->answer<GCRetHumanDetailAttrPacket>(); }
};

TEST_F(ActivityTest, AMealIsServedOnceADayWithinItsHours) {
    const int before = *client->detail.actionPoints;
    EXPECT_EQ(eat(kLunch), Text::ActivityClosed);
    // A tower's id is no meal, and the request for it is refused like a meal out of hours.
    EXPECT_EQ(eat(kLowerTower), Text::ActivityClosed);
    EXPECT_EQ(eat(kBreakfast), Text::MealEaten);
    EXPECT_EQ(*client->detail.actionPoints, before + 40);
    EXPECT_EQ(eat(kBreakfast), Text::NoTriesLeft);

    // Eight plus four hours makes noon, when lunch can be eaten. The twenty hours further down
    // lead to eight on the next morning, when breakfast is served again.
    pass(4 * kHour);
    EXPECT_EQ(client->answers<GCHuoDongStateChangePacket>().size(), 2u);
    EXPECT_EQ(eat(kLunch), Text::MealEaten);
    pass(20 * kHour);
    EXPECT_EQ(eat(kBreakfast), Text::MealEaten);
}

TEST_F(ActivityTest, ATrialHasThreeTries) {
    for (int tries = 1; tries <= 3; ++tries) {
        EXPECT_EQ(attempt(kLowerTower), std::nullopt);
        EXPECT_EQ(client->answer<GCHuoDongStateChangePacket>().activity.useCount, tries);
    }
    EXPECT_EQ(attempt(kLowerTower), Text::NoTriesLeft);
    // An open activity of another kind does not pass for a trial.
    EXPECT_EQ(attempt(kShakeActivity), Text::ActivityClosed);
}

TEST_F(ActivityTest, ANewPlayerIsKeptFromWhatComesLater) {
    playAsNewPlayer();
    EXPECT_EQ(attempt(kUpperTower), Text::LevelTooLow);
    visitAltar(EM_SACRIFICE_OPER_TYPE::SelectAltar, 1);
    EXPECT_EQ(client->result(), Text::LevelTooLow);
    client->send<CGRockHeroPacket>();
    EXPECT_EQ(client->result(), Text::ActivityClosed);

    // Rocking is closed to a new player until the guide reaches this group. The clock is moved on
    // before the notice of the opening is read.
    client->send<CGFreshGuidePacket>([](auto& request) { request.guideGroup = 44; });
    pass(2);
    EXPECT_EQ(client->answer<GCHuoDongStateChangePacket>().activity.id, kShakeActivity);
    client->send<CGRockHeroPacket>();
    EXPECT_FALSE(news().goddessHero.value().isNone());
}

TEST_F(ActivityTest, AFullAltarGivesTheGiftsThatItShowedForFree) {
    visitAltar(EM_SACRIFICE_OPER_TYPE::SelectAltar, 0);
    // Kept from before the filling, to compare with what the full altar hands out.
    const std::array<int, 3> gifts = news().sacrificeAwards.value();
    while (news().sacrificeDamage.value() < 100) visitAltar(EM_SACRIFICE_OPER_TYPE::Sacrifice, 0);
    // Altar 0 stays full while altar 1 is chosen, which reports a damage of its own.
    visitAltar(EM_SACRIFICE_OPER_TYPE::SelectAltar, 1);
    EXPECT_EQ(news().sacrificeDamage, 0);

    // Both are counted after the altar was filled, so that they measure the last sacrifice alone:
    // it must leave the ember stones as they are, hand out the first gift and empty the altar.
    const int embers = client->count(kEmberStone);
    const int held = client->count(gifts[0]);
    visitAltar(EM_SACRIFICE_OPER_TYPE::Sacrifice, 0);
    EXPECT_EQ(client->count(kEmberStone), embers);
    EXPECT_GT(client->count(gifts[0]), held);
    EXPECT_EQ(news().sacrificeDamage, 0);
}

TEST_F(ActivityTest, TheGoddessFightsUntilTheDayEnds) {
    client->send<CGRockHeroPacket>();
    // Taken now, because a day later the packet carries kNoGuid and the team can only be searched
    // for the guid she had.
    const X_GUID goddess = news().goddessHero.value();
    setTeam({client->hero(kAldric).guid, goddess});
    EXPECT_TRUE(fight(kFirstStage));
    EXPECT_THAT(*client->detail.fightHeroes, testing::Contains(goddess));

    pass(kDay);
    EXPECT_EQ(news().goddessHero, kNoGuid);
    EXPECT_THAT(*client->detail.fightHeroes, testing::Not(testing::Contains(goddess)));
}

}  // namespace
