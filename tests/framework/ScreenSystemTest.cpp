/*
 * Puts real screens through the UI system, the scene manager and the touch dispatcher, and checks
 * which are listed, rebuilt and reached by touches. A table of groups decides whether a new screen
 * hides others or is refused. A scene entered through the manager takes the stage with the next
 * frame, so tests step the director between switching and checking. The last tests cover the guide
 * overlay and the choice of design size.
 */
#include <gmock/gmock.h>

#include "core/DataBase.h"
#include "core/DataBaseSystem.h"
#include "core/table/TableId.h"
#include "data/DataPool.h"
#include "data/object/ObjectManager.h"
#include "data/object/ObjectSelf.h"
#include "data/progress/GuideData.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/touch/TouchDispatcher.h"
#include "framework/SceneManger.h"
#include "framework/UI.h"
#include "framework/UISystem.h"
#include "framework/guide/guidelinesLayer.h"
#include "tests/support/ServiceTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Scenes = SceneManger::SCENE_STATUS;

// A minimal screen that counts its builds and can be told to fail. Its view passes each data
// update to onRedraw, which lets a test act in the middle of a redraw.
class Screen final : public UI {
public:
    using UI::UI;

    int viewsBuilt = 0;
    bool layoutIsMissing = false;
    std::function<void(BaseView&)> onRedraw;

private:
    struct View : BaseView {
        void onDataUpdate(bool) override {
            if (const auto& redraw = controller<Screen>()->onRedraw) redraw(*this);
        }
    };

    void CareEvent() override { followGuide(GuideForm::Focusing); }
    void OnCreate() override {
        // Counted before the layout is tried, so failed builds count too.
        ++viewsBuilt;
        // Returns without a call to setView here, so the screen is left to whatever loadLayout
        // achieved.
        if (layoutIsMissing) return loadLayout<ViewLoader<View>>("Missing.ccbi", "View");
        setView(engine::make<View>());
    }
};

class Screens : public ServiceTest {
protected:
    Screens() {
        tables.Initial();
        events.Initial();
        // Group 1 lies over anything, 2 is blocked by 1, and 3 hides 0 and 1. Group 4 has no row.
        fill(TableId::UIMutexTable,
             "g\t0\t1\t2\t3\nINT\tINT\tINT\tINT\tINT\n0\t2\t-1\t-1\t-1\n1\t-1\t-1\t-1\t-1\n2\t-1\t1\t-1\t-1\n"
             "3\t2\t2\t-1\t-1\n");
        scenes.EnterScene(Scenes::Login);
        // The login scene takes the stage with this step, and screens shown later need it as their
        // parent.
        nextFrame();
    }
    ~Screens() override {
        // A destructor's body runs before the members are destroyed, so the screens are released
        // while the director still has its scene.
        system.Release();
        engine::Director::instance().reset();
    }

    // The text is tab-separated: a line of column names, a line of types, then the rows.
    void fill(TableId table, std::string_view text) { tables.GetDataBase(table)->CreateDBFromMemory(text); }
    // The system takes ownership, and the returned pointer is good until the system releases the
    // screen.
    Screen* add(std::string_view name, int group) {
        return static_cast<Screen*>(system.add(std::make_unique<Screen>(UI::Traits{name, name, group})));
    }
    Screen* show(std::string_view name, int group) {
        Screen* screen = add(name, group);
        screen->Show(true);
        return screen;
    }
    std::vector<std::string_view> shown() const {
        std::vector<std::string_view> names;
        for (const UI* ui : system.showList()) names.push_back(ui->name());
        // Each call also checks that the scene holds exactly one node per listed screen, so a view
        // left behind fails the test.
        EXPECT_EQ(scenes.GetCurrentScene()->children().size(), names.size());
        return names;
    }
    static void nextFrame() { engine::Director::instance().step(0.02f); }

    DataBaseSystem tables;
    EventSystem events;
    SceneManger scenes;
    DataPool pool;
    UISystem system;
};

TEST_F(Screens, OnlyTheScreenThatComesToTheTopIsRebuilt) {
    Screen* bottom = show("bottom", 1);
    Screen* middle = show("middle", 1);
    Screen* top = show("top", 1);
    top->Show(true);
    // Closing the lowest screen uncovers nothing, so middle keeps its single view.
    bottom->Show(false);
    EXPECT_EQ(middle->viewsBuilt, 1);
    EXPECT_FALSE(system.isCanUpdate(middle));

    // Now middle comes to the top and its count goes from 1 to 2. Touches must follow it as well.
    top->Show(false);
    EXPECT_THAT(shown(), ElementsAre("middle"));
    EXPECT_EQ(top->viewsBuilt, 2);
    EXPECT_EQ(middle->viewsBuilt, 2);
    EXPECT_EQ(engine::TouchDispatcher::instance().frontNode(), middle->view());
}

TEST_F(Screens, TheMutexTableHidesAndRefuses) {
    // Row 0 has a 2 in its own column, so the second screen hides the first. Row 2 has a 1 under
    // group 1, so that screen is refused while "over" is shown. Group 4 is refused for want of a
    // row.
    show("first", 0);
    show("second", 0);
    Screen* over = show("over", 1);
    EXPECT_FALSE(show("blocked", 2)->isShown());
    EXPECT_FALSE(show("without a row", 4)->isShown());
    EXPECT_THAT(shown(), ElementsAre("second", "over"));
    EXPECT_EQ(engine::TouchDispatcher::instance().frontNode(), over->view());

    // Group 10 has no row either, yet it is shown, and the sweeper leaves it alone while hiding
    // groups 0 and 1.
    show("exempt", 10);
    show("sweeper", 3);
    EXPECT_THAT(shown(), ElementsAre("exempt", "sweeper"));
}

TEST_F(Screens, OneWithoutItsLayoutShowsNothing) {
    Screen* broken = add("broken", 1);
    broken->layoutIsMissing = true;
    broken->Show(true);
    broken->Show(true);
    broken->UpData();
    // The screen stays listed without a view, so a repeated Show and UpData have to cope with
    // having none.
    EXPECT_THAT(system.showList(), ElementsAre(broken));
    EXPECT_THAT(scenes.GetCurrentScene()->children(), IsEmpty());
}

TEST_F(Screens, AGuideEventThatNamesNoScreenShowsNone) {
    // With no guide step active the event has no screen to name, and that must not match a screen
    // whose own name is empty.
    const Screen* unnamed = add("", 0);
    pushEventNow(GAME_EVNET_GUIDE_SHOW);
    EXPECT_FALSE(unnamed->isShown());
}

TEST_F(Screens, LeaveWithTheirSceneAndAreNotRebuiltInTheNext) {
    Screen* lower = show("lower", 1);
    Screen* upper = show("upper", 1);
    scenes.EnterScene(Scenes::Main);
    // Closing the upper screen would normally bring up the lower one and rebuild it. The scene is
    // already being left, so the count must stay at 1.
    upper->Show(false);
    nextFrame();
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_EQ(lower->viewsBuilt, 1);

    // These two scenes never take the stage.
    scenes.EnterScene(Scenes::Battle);
    // No frame passes before the next switch, so whatever is requested here must not turn up in
    // the scene after it.
    lower->Show(true);
    upper->Show(true);
    upper->Show(false);
    EXPECT_EQ(upper->view(), nullptr);
    scenes.EnterScene(Scenes::Main);
    nextFrame();
    EXPECT_THAT(shown(), IsEmpty());
    EXPECT_FALSE(lower->isShown());
}

TEST_F(Screens, AGuideOverlayIsGoneAfterItsTapWhateverItsHandlerDid) {
    fill(TableId::Guide,
         "s\tg\tr\te\tt\td\tn\tx\ty\nINT\tINT\tINT\tINT\tSTRING\tINT\tSTRING\tFLOAT\tFLOAT\n"
         "1\t1\t-1\t0\t-1\t2\tguided\t0.5\t0.5\n");
    pool.Initial();
    objectManager().create<ObjectSelf>(X_GUID{1});
    Screen* screen = add("guided", 0);
    // The last two disturb the view from within the overlay's own tap: one redraws it, the other
    // shows the screen again.
    const std::function<void()> handlers[] = {[] {}, [&] { screen->UpData(); }, [&] { screen->Show(true); }};

    for (const auto& handler : handlers) {
        int presses = 0;
        guidelinesLayer* overlay = nullptr;
        screen->onRedraw = [&](BaseView& view) {
            // Each redraw asks for the guide again, and the variable follows the latest overlay.
            overlay = view.showGuide([&] {
                ++presses;
                handler();
            });
        };
        guideData().SetTipGroup(0);
        // Delivers the pending events. The screen's redraw, and with it the overlay, must have
        // happened when this returns.
        events.Tick(0);
        ASSERT_NE(overlay, nullptr);

        // The test has no pictures, so the spot has no size of its own.
        overlay->menu()->children().front()->setContentSize({80, 80});
        // The first tap misses the spot, the second hits it, and the third finds the overlay gone,
        // hence one press. The list is filled before the loop starts, so the overlay isn't asked
        // for its position after its removal.
        for (const engine::Point at : {engine::Point{10, 10}, overlay->getGuidePos(), overlay->getGuidePos()}) {
            engine::TouchDispatcher::instance().touchBegan(at);
            engine::TouchDispatcher::instance().touchEnded(at);
            nextFrame();
        }
        EXPECT_EQ(presses, 1);
        EXPECT_THAT(screen->view()->children(), IsEmpty());
        EXPECT_EQ(guideData().lastStep(), GuideStep::OpenLevels);
    }
}

TEST_F(Screens, TheDesignSizeFollowsTheFramesShape) {
    // The ratio of height to width decides: 1.78 and 1.6 give 640 x 1136, 1.5 gives 640 x 960, and
    // 1.4 and 1.33 give 768 x 1024. Initial gets the same arguments each time, so the difference
    // comes from the frame alone.
    const std::pair<engine::Size, engine::Size> cases[] = {{{1080, 1920}, {640, 1136}},
                                                           {{800, 1280}, {640, 1136}},
                                                           {{640, 960}, {640, 960}},
                                                           {{1000, 1400}, {768, 1024}},
                                                           {{1536, 2048}, {768, 1024}}};
    for (const auto& [frame, design] : cases) {
        engine::Director::instance().setFrameSize(frame);
        scenes.Initial(640, 960);
        EXPECT_EQ(engine::winSize(), design) << frame.width << " x " << frame.height;
    }
}

}  // namespace
