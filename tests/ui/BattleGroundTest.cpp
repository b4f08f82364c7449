// Where the battlefield puts casters and effects, in a window of 640 by 960.
#include <array>

#include <gmock/gmock.h>

#include "battle/BattleData.h"
#include "battle/effects/SkillAnimation.h"
#include "battle/effects/SkillBullet.h"
#include "battle/effects/SkillLine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameTest.h"
#include "tests/support/StagedFights.h"
#include "ui/battle/BattleGround.h"
#include "ui/battle/FighterFigure.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;

// Rows of the pack's tables.
enum SkillId { kEmberCut = 1101, kFireball = 3101, kForkedBolt = 3201, kCleave = 7101, kMoonArc = 16201 };
// Of these two, kHex is shown on one fighter and kRally on a whole side.
enum ImpactId { kHex = 8, kRally = 14 };

// 1,008 units a second; the distance below is 19.2 units.
constexpr float kSpeed = 1.05f * 960;
constexpr float kStopsShort = 0.02f * 960;

// Compares with a point given in fractions of the window, to a tenth of a unit: IsAt(0.8, 0.4)
// means 512, 384. On failure the real position is printed in units.
MATCHER_P2(IsAt, across, up, "") {
    *result_listener << arg.x << "," << arg.y;
    return (arg - winSize().at(across, up)).length() < 0.1f;
}

// Sets up a fight of six against six on a bare node in the login scene. The attackers stand below
// and the defenders above.
class BattleGroundTest : public GameTest {
protected:
    BattleGroundTest() {
        launch();
        play("until loginUi");
        const GCFightInfoPacket fight = sixAgainstSix({1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12});
        data.PrepareData(&fight.report);
        data.tickRound();
        view = Director::instance().runningScene()->addChild(Node::create());
        // Comes after the round has been prepared and the node added, since the ground is given
        // both. The figures it adds are collected right away, attackers first, and figureOf()
        // relies on that order.
        ground.emplace(*view, data);
        figures = shown<FighterFigure>();
    }

    const BattleObject* below(int position) const { return data.getFighters(BattleSide::Attack).at(position); }
    const BattleObject* above(int position) const { return data.getFighters(BattleSide::Defence).at(position); }
    Node& figureOf(const BattleObject* fighter) const {
        // The defenders' figures follow the attackers', so the defender with index 2 is found at
        // kTeamSize + 2.
        return *figures.at(fighter->GetIndex() + (fighter->isAttackSide() ? 0 : kTeamSize));
    }

    // Looks at the view's direct children and keeps their order, which is the order the rotation
    // test relies on.
    template <class Kind>
    std::vector<Kind*> shown() const {
        std::vector<Kind*> found;
        for (Node* child : view->children()) {
            if (auto* one = dynamic_cast<Kind*>(child)) found.push_back(one);
        }
        return found;
    }

    BattleData data;
    RefPtr<Node> view;
    // Optional because it can't be built until the game has launched. Declared after the data and
    // the view, it is destroyed before them.
    std::optional<BattleGround> ground;
    std::vector<FighterFigure*> figures;
};

TEST_F(BattleGroundTest, ACasterGoesToItsSkillsPositionAndBack) {
    // A position modulo 3 gives the column, at 0.2, 0.5 or 0.8 of the width. kEmberCut and
    // kMoonArc go to the target's column (5 % 3 = 2, so 0.8), kCleave goes to the middle whatever
    // its target, and kFireball's caster is found in its own column with nothing to wait for.
    const struct {
        int skill;
        const BattleObject *caster, *target;
        float wait, across, up;
    } cases[] = {{kMoonArc, below(3), above(2), 0.3f, 0.8f, 0.4f},   {kMoonArc, above(0), below(4), 0.3f, 0.5f, 0.6f},
                 {kEmberCut, below(0), above(5), 0.3f, 0.8f, 0.79f}, {kEmberCut, above(1), below(0), 0.3f, 0.2f, 0.42f},
                 {kCleave, below(1), above(0), 0.3f, 0.5f, 0.79f},   {kCleave, above(4), below(2), 0.3f, 0.5f, 0.22f},
                 {kFireball, above(5), below(0), 0, 0.8f, 0.89f}};

    for (const auto& cast : cases) {
        SCOPED_TRACE(cast.skill);
        const Node& figure = figureOf(cast.caster);
        const Point slot = figure.position();
        EXPECT_EQ(ground->goToCastPosition(cast.skill, *cast.caster, *cast.target), cast.wait);
        // Longer than the longest wait of 0.3, so the caster has arrived. The return doesn't begin
        // at once: 0.25 seconds after it is asked for the figure still stands at the cast
        // position, and 0.1 later it is home.
        driver->wait(0.35);
        ground->returnToSlot(*cast.caster);
        driver->wait(0.25);
        EXPECT_THAT(figure.position(), IsAt(cast.across, cast.up));
        driver->wait(0.1);
        EXPECT_EQ(figure.position(), slot);
        EXPECT_FALSE(ground->isMoving(*cast.caster));
    }
}

TEST_F(BattleGroundTest, EachWayOfTravellingHasItsOwnEffectsAndHitTimes) {
    const auto flight = [](float distance) { return FloatNear(distance / kSpeed, 1e-3f); };
    constexpr float kToFront = 0.37f * 960;
    constexpr float kToBack = 0.57f * 960;
    // Targets 1 and 4 share the caster's column, one in front and one behind. Fireballs stop
    // short: (355.2 - 19.2) / 1008 = 0.333 seconds to the front. kMoonArc sends one bullet through
    // both, which hits at the full distance: 355.2 / 1008 = 0.352.
    const struct {
        int skill;
        std::size_t lines, bullets;
        testing::Matcher<std::vector<float>> hitTimes;
    } cases[] = {{kEmberCut, 0, 0, ElementsAre(0, 0)},
                 {kForkedBolt, 2, 0, ElementsAre(0, 0)},
                 {kFireball, 0, 2, ElementsAre(flight(kToFront - kStopsShort), flight(kToBack - kStopsShort))},
                 {kMoonArc, 0, 1, ElementsAre(flight(kToFront), flight(kToBack))}};

    for (const auto& travel : cases) {
        SCOPED_TRACE(travel.skill);
        // Lets the effects of the case before leave, as the counts below take in everything on the
        // view.
        driver->wait(1);
        EXPECT_THAT(ground->launch(travel.skill, *below(1), std::array{above(1), above(4)}), travel.hitTimes);
        EXPECT_EQ(shown<SkillLine>().size(), travel.lines);
        ASSERT_EQ(shown<SkillBullet>().size(), travel.bullets);
    }
    // The arc's bullet flies past the back row: 652.8 / 1008 = 0.648 seconds, later than its last
    // hit at 0.543.
    EXPECT_THAT(shown<SkillBullet>().front()->flightTime(), flight(0.68f * 960)) << "on to the window's edge";
}

TEST_F(BattleGroundTest, OnlyTheDefendersCastsAreTurnedOver) {
    ground->skillAttack(kFireball, *below(0));
    ground->skillAttack(kFireball, *above(0));
    // A hit on a defender stays upright; it is the cast from above that turns by 180 degrees.
    ground->skillBeHit(kFireball, *above(1));
    std::vector<float> rotations;
    for (const Node* effect : shown<SkillAnimation>()) rotations.push_back(effect->rotation());
    EXPECT_THAT(rotations, ElementsAre(0, 180, 0));
}

TEST_F(BattleGroundTest, FrogsAndEffectsOnASideLastUntilTheNextRound) {
    ground->showStatus(Impact(kHex), *above(2), BattleStage::StatusCause::Skill);
    ground->showSideStatus(Impact(kRally), BattleSide::Attack, BattleStage::StatusCause::Skill);
    // Five seconds would outlast a passing effect, so what is still there is held until it is
    // cleared.
    play("wait 5\nexpect zhp_qingwa.png");
    EXPECT_FLOAT_EQ(figureOf(above(2)).scaleX(), 0.1f);
    // The one animation left is the side's. The frog is not among them, and its fighter is shrunk
    // to a tenth instead of being hidden.
    ASSERT_EQ(shown<SkillAnimation>().size(), 1u);
    EXPECT_THAT(shown<SkillAnimation>().front()->position(), IsAt(0.5f, 0.22f));

    ground->clearImpactEffects();
    play("expect not zhp_qingwa.png");
    EXPECT_EQ(figureOf(above(2)).scaleX(), 1);
    EXPECT_TRUE(shown<SkillAnimation>().empty());
}

TEST_F(BattleGroundTest, AFighterFallsWithItsLastHitPointAndStillShowsLaterHits) {
    // Leaves one hit point, so there is no corpse yet. The next loss of 1 brings the total to all
    // the points it had, and that fells the fighter.
    ground->bloodTips(*above(0), above(0)->GetHP() - 1, 0);
    play("expect not zhp_shiti.png");
    ground->bloodTips(*above(0), 1, 0);
    EXPECT_FALSE(figureOf(above(0)).isVisible());
    ground->bloodTips(*above(0), 77777, 0);
    play("wait 0.1\nexpect zhp_shiti.png\nexpect \"-77777\"");
}

}  // namespace
