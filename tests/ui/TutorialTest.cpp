/*
 * Plays the newcomer's tutorial to its end by tapping where the guide overlay points, checking at
 * each step that something there can be pressed. followDespite runs the loop and breaks the game
 * off after a step that is new, in the way the calling test passes in, then logs in again.
 * followStep handles one step and appends its number to mFollowed. From that list the loop tells
 * new steps from repeated ones, and expectFinished tells whether a costly step was taken twice.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include <gmock/gmock.h>

#include "core/EventSystem.h"
#include "data/DataPool.h"
#include "data/progress/GuideData.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/widget/Button.h"
#include "framework/UI.h"
#include "framework/UISystem.h"
#include "framework/dialog/ModalDialogView.h"
#include "framework/guide/guidelinesLayer.h"
#include "framework/widget/LogicTouchItem.h"
#include "tests/support/GameTest.h"
#include "tests/support/Logins.h"

namespace {

using engine::Node;
using engine::Point;

constexpr double kLongestFight = 120;

// Gives the first node of that kind in the dispatcher's order, or null. The node belongs to the
// scene, so look it up again after time has passed instead of keeping the pointer.
template <class Kind>
Kind* reachable() {
    for (Node* node : engine::TouchDispatcher::instance().reachableNodes()) {
        if (auto* found = dynamic_cast<Kind*>(node)) return found;
    }
    return nullptr;
}

// Searches the tree downwards. An invisible node rules out everything beneath it, and the overlay
// is left out because it must not vouch for the spot it points at itself. A button has to be
// enabled; a LogicTouchItem counts by its box alone.
bool hasLiveButtonAt(const Node& node, Point spot) {
    if (!node.isVisible() || dynamic_cast<const guidelinesLayer*>(&node)) return false;
    const auto* button = dynamic_cast<const engine::Button*>(&node);
    if (button && button->isEnabled() && button->isHitAt(spot)) return true;
    if (dynamic_cast<const LogicTouchItem*>(&node) && node.worldBox().contains(spot)) return true;
    return std::ranges::any_of(node.children(), [&](const auto& child) { return hasLiveButtonAt(*child, spot); });
}

// Looks only at sprites directly under the overlay; children of other kinds don't count as
// covering the spot.
bool hides(const guidelinesLayer& overlay, Point spot) {
    return std::ranges::any_of(overlay.children(), [&](const auto& child) {
        return dynamic_cast<const engine::Sprite*>(child.get()) && child->worldBox().contains(spot);
    });
}

// Checks the left and right edges of the text panel only, and passes when the overlay has no
// panel.
bool fitsTheWindow(const guidelinesLayer& overlay) {
    return std::ranges::all_of(overlay.children(), [](const auto& child) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
        const bool isPanel = sprite && sprite->pictureName() == "n_guide_text_bg.png";
        return !isPanel || (sprite->worldBox().minX() >= 0 && sprite->worldBox().maxX() <= engine::winSize().width);
    });
}

int currentStep() {
    return static_cast<int>(guideData().currentStep());
}

class TutorialTest : public GameTest {
protected:
    // Interrupts the game after each step, the first time that it is taken, and logs in again. The step must then be
    // offered anew or count as done.
    void followDespite(const std::function<void()>& interrupt) {
        launch();
        play(newcomerLogin());
        int furthest = 0;
        while (guideData().currentStep() != GuideStep::None) {
            // A failed ASSERT only leaves the function it stands in. Without this wrapper the loop
            // would go on after a failed step, perhaps without end.
            ASSERT_NO_FATAL_FAILURE(followStep());
            // A step offered anew after the login is not interrupted again, or the loop could
            // repeat it for ever. If step 3 is interrupted and comes back, 3 <= 3 skips the
            // interruption, and the next one follows step 4. This relies on the steps being
            // numbered in the order they are taken.
            if (mFollowed.back() <= furthest) continue;
            furthest = mFollowed.back();
            interrupt();
            // The loop reads the current step right after this, so the login has to be through by
            // then.
            play("until loginUi\n tap loginenterhover.png\n until not loginUi\n wait 2");
        }
        expectFinished();
    }

private:
    // Waits for the overlay, checks where it points, and taps there.
    void followStep() {
        SCOPED_TRACE("step " + std::to_string(currentStep()));
        // The patience covers a whole fight, during which no overlay may appear.
        ASSERT_TRUE(driver->waitUntil(reachable<guidelinesLayer>, kLongestFight)) << play("screens\n texts");
        play("wait 1.5");
        // Fetched only after the wait, since the overlay found before it may have been replaced.
        const guidelinesLayer* overlay = reachable<guidelinesLayer>();
        ASSERT_TRUE(overlay) << play("screens\n texts");
        ASSERT_FALSE(reachable<ModalDialogView>()) << play("texts");

        const Point spot = overlay->getGuidePos();
        // That step only explains: it points at a hero who is greyed out for being in the team.
        if (guideData().currentStep() != GuideStep::PickDefender) {
            EXPECT_TRUE(hasLiveButtonAt(*engine::TouchDispatcher::instance().frontNode(), spot));
        }
        EXPECT_FALSE(hides(*overlay, spot));
        EXPECT_TRUE(fitsTheWindow(*overlay));
        // Recorded before the tap, which moves the tutorial on. The assertion below then compares
        // the step before with the step after, so the tap must take effect within the time that
        // the driver's tap waits.
        mFollowed.push_back(currentStep());
        driver->tap(spot);
        ASSERT_NE(currentStep(), mFollowed.back());
    }

    void expectFinished() {
        EXPECT_EQ(mFollowed.back(), static_cast<int>(GuideStep::OpenSchool));
        for (const auto& screen : UISystem::GetSingleton()->registry()) {
            EXPECT_EQ(screen->guideStep(), GuideStep::None) << screen->className();
        }
        // These steps must be done exactly once even though the game was broken off right after
        // them, so their result has to survive the interruption.
        for (const GuideStep costly :
             {GuideStep::FightFirstLevel, GuideStep::RecruitHero, GuideStep::ConfirmHeroUpgrade,
              GuideStep::UpgradeSkill, GuideStep::ClaimAchievement, GuideStep::RobWood}) {
            EXPECT_EQ(std::ranges::count(mFollowed, static_cast<int>(costly)), 1) << static_cast<int>(costly);
        }
    }

    std::vector<int> mFollowed;
};

TEST_F(TutorialTest, GoesOnAfterLosingTheConnectionAtAnyStep) {
    followDespite([this] { server().dropConnections(); });
}

TEST_F(TutorialTest, APressOutlastsARedrawOfTheMainPage) {
    launch();
    play(newcomerLogin());
    const Point spot = reachable<guidelinesLayer>()->getGuidePos();
    engine::TouchDispatcher::instance().touchBegan(spot);
    // The wait that follows gives the event time to redraw the page while the finger is down.
    // Lifting it at the same spot must still count as a press.
    pushEvent(GAME_EVENT_MAINPAGE_UPDATA);
    play("wait 0.1");
    engine::TouchDispatcher::instance().touchEnded(spot);
    play("until LevelListUI");
}

class TutorialAtSize : public TutorialTest, public testing::WithParamInterface<const char*> {};

TEST_P(TutorialAtSize, PointsAtLiveButtonsAndGoesOnAfterQuittingAtAnyStep) {
    // Has to be set before followDespite, which launches the game with these options. A size that
    // can't be parsed makes value() throw.
    options.game.size = desktop::FrameSize::parse(GetParam()).value();
    followDespite([this] { driver->restart(); });
}

// Width to height runs from about 0.56 through 0.67 to 0.75, from a tall window to a squat one.
INSTANTIATE_TEST_SUITE_P(Each, TutorialAtSize, testing::Values("640x1136", "640x960", "768x1024"));

}  // namespace
