// The battlefield's building blocks, in a scene of their own.
#include <climits>

#include "battle/effects/FightTips.h"
#include "battle/effects/Heading.h"
#include "battle/effects/SkillAnimation.h"
#include "battle/effects/SkillBullet.h"
#include "battle/effects/SkillLine.h"
#include "battle/effects/StatusBar.h"
#include "engine/draw/BitmapLabel.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameTest.h"

namespace {

using namespace engine;

// Its bullet stops 0.02 of the window's height short.
constexpr int kFireball = 3101;

// Shows single effects in the login screen's scene and steps the game's frames by hand, so that
// times can be measured.
class BattleEffectsTest : public GameTest {
protected:
    BattleEffectsTest() {
        launch();
        play("until loginUi");
    }

    // The returned reference keeps the effect alive after it has left the scene, so it can still
    // be asked about its parent.
    template <class Effect>
    RefPtr<Effect> show(Effect* effect) {
        return Director::instance().runningScene()->addChild(effect);
    }

    // Steps until the effect leaves its parent and turns the frames into seconds at 60 a second.
    // An effect that stays gives up after 600 frames and counts as 10 seconds, which fails the
    // comparison instead of hanging.
    double lifetimeOf(const RefPtr<Node>& effect) {
        constexpr int kPatience = 600;
        int frames = 0;
        for (; effect->parent() && frames < kPatience; ++frames) driver->step();
        return frames / 60.0;
    }

    // 2 / 60 = 0.0333, rounded up a little.
    static constexpr double kTwoFrames = 0.035;
};

TEST_F(BattleEffectsTest, AnAnimationLeavesOrHidesAtItsEndUnlessItLoops) {
    const auto start = [this](std::string_view set, const SkillAnimation::Options& animation) {
        const auto effect = show(SkillAnimation::createWith(createFramesFromPlist(set), animation));
        effect->playAnimation();
        return effect;
    };
    // All three start together, so when the last one has been timed to its end at 0.75 seconds,
    // the other two have passed their 0.5 seconds of frames.
    const auto hiding = start("hit_fire", {.frameTime = 0.05f, .hideAtEnd = true});
    const auto looping = start("hit_fire", {.frameTime = 0.05f, .loop = true, .hideAtEnd = true});
    const auto leaving = start("hit_fire", {.frameTime = 0.05f, .startDelay = 0.25f});

    EXPECT_FLOAT_EQ(leaving->playingTime(), 0.5f);
    // 0.25 of delay and 0.5 of frames. playingTime() leaves the delay out.
    EXPECT_NEAR(lifetimeOf(leaving), 0.75, kTwoFrames);
    EXPECT_TRUE(hiding->parent() && !hiding->isVisible());
    EXPECT_TRUE(looping->parent() && looping->isVisible());
    // A set without frames leaves at once, whatever the frame time.
    EXPECT_NEAR(lifetimeOf(start("no_such_set", {.frameTime = 1})), 0, kTwoFrames);
}

TEST_F(BattleEffectsTest, ABulletStopsShortAndNeverHangs) {
    // 19.2 units. In the first case 319.2 - 19.2 = 300 units at 600 a second take 0.5 seconds. No
    // speed, a negative one, or a target nearer than 19.2 gives a flight of 0.
    constexpr float kShort = 0.02f * 960;
    const struct {
        Point to;
        float speed, flightTime;
    } cases[] = {
        {{300 + kShort, 0}, 600, 0.5f}, {{300, 0}, 0, 0}, {{300, 0}, -1, 0}, {{0, 0}, 600, 0}, {{5, 0}, 600, 0}};

    for (const auto& flight : cases) {
        const RefPtr<Node> node = Node::create();
        const auto bullet = show(SkillBullet::createWith({}, flight.to, flight.speed, node, kPointsUp, kFireball));
        EXPECT_NEAR(bullet->flightTime(), flight.flightTime, 1e-4);
        EXPECT_NEAR(lifetimeOf(bullet), flight.flightTime, kTwoFrames);
        // One frame at 600 a second covers 10 units, so the bullet may be that far off.
        EXPECT_NEAR(node->position().x, flight.speed * flight.flightTime, 11);
        EXPECT_NEAR(node->rotation(), 90, 1e-3);
    }
}

TEST_F(BattleEffectsTest, ALineSpansItsTwoPoints) {
    const RefPtr<Node> beam = Node::create();
    beam->setContentSize({20, 100});
    const auto line = show(SkillLine::createWith({100, 100}, {400, 500}, beam, 0.4f, kPointsUp));
    // The beam's origin is its middle, so its ends lie at 50 and -50. The points are 500 apart
    // (300 across, 400 up), so the beam of 100 is stretched five times.
    EXPECT_LT((beam->convertToWorldSpace({0, 50}) - Point{400, 500}).length(), 0.01f);
    EXPECT_LT((beam->convertToWorldSpace({0, -50}) - Point{100, 100}).length(), 0.01f);
    EXPECT_NEAR(lifetimeOf(line), 0.4, kTwoFrames);
}

TEST_F(BattleEffectsTest, NumbersShowTheChangeInItsColourAfterTheirDelay) {
    // A loss is shown with a minus, and a negative loss is a gain in green. INT_MIN has no
    // positive counterpart in an int, so the sign must be turned in a wider type.
    const struct {
        FightTipKind kind;
        int loss;
        const char *text, *font;
    } cases[] = {{FightTipKind::Hp, 120, "-120", "n_red.fnt"},
                 {FightTipKind::Hp, INT_MIN, "+2147483648", "n_green.fnt"},
                 {FightTipKind::Mp, 10, "-10", "n_blue.fnt"}};

    for (const auto& number : cases) {
        const auto tip = show(FightTips::createWith(number.kind, number.loss, 0.5f));
        const auto& label = dynamic_cast<const BitmapLabel&>(*tip->children().front());
        EXPECT_EQ(label.text(), number.text);
        EXPECT_EQ(label.fontFile(), number.font);
        driver->wait(0.4);
        EXPECT_FALSE(tip->isVisible());
        driver->wait(0.2);
        EXPECT_TRUE(tip->isVisible());
        // 0.6 seconds have passed, so the tip lasts 1.3 in all: 0.5 hidden and 0.8 in view.
        EXPECT_NEAR(lifetimeOf(tip), 0.7, 2 * kTwoFrames);
    }
}

TEST_F(BattleEffectsTest, ABarCreepsToItsLength) {
    const auto bar = show(StatusBar::createWith("bloodBar.png"));
    const Node& filling = *bar->children().front();
    const float full = filling.width();

    // Lengths outside 0 to 1 end at the nearer limit. The filling moves 51.2 units a second, so it
    // is checked once on its way and once at rest.
    bar->setUpdateLen(-0.2f);
    driver->wait(1);
    EXPECT_NEAR(filling.width(), full - 51.2f, 1);
    driver->wait(3);
    EXPECT_EQ(filling.width(), 0);
    bar->setUpdateLen(1.5f);
    driver->wait(4);
    EXPECT_EQ(filling.width(), full);
}

}  // namespace
