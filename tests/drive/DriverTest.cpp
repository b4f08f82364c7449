#include <set>

#include "tests/support/GameTest.h"
#include "tools/drive/Driver.h"

namespace {

using DriverTest = GameTest;

// The connect thread and the practice server's threads race the game, yet must never change a frame.
TEST_F(DriverTest, ASeededLoginTakesTheSameFramesEveryTime) {
    std::set<std::string> outcomes;
    for (int run = 0; run < 5; ++run) {
        const TempDir fresh;
        fresh.copyFixture("veteran");
        options.game.home = fresh.path();
        launch();
        play("until loginUi\ntap loginenterhover.png\nuntil MainPageUI");
        const auto arrival = engine::Clock::unixMilliseconds();
        outcomes.insert(engine::concat(arrival, '\n', play("wait 2\nscreens\ntexts")));
        driver.reset();
    }
    EXPECT_EQ(outcomes.size(), 1U) << testing::PrintToString(outcomes);
}

}  // namespace
