// A fixture that holds a whole game and its practice server in the test's own process, in a home of its own.
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "practice/PracticeServer.h"
#include "tests/support/TempDir.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Script.h"
#include "tools/drive/Words.h"

class GameTest : public testing::Test {
protected:
    GameTest() {
        options.game.home = home.path();
        options.seed = 1;
        options.strict = true;
    }

    // Starts the game with `options`, in an empty home or in a copy of a folder of tests/fixtures.
    void launch(std::string_view fixture = {}) {
        if (!fixture.empty()) home.copyFixture(fixture);
        driver.emplace(options);
    }

    // Returns what the lines print. One that fails throws drive::ScriptError, which ends the test.
    std::string play(const std::string& lines) {
        std::istringstream script(lines);
        std::ostringstream output;
        drive::runScript(driver.value(), script, output);
        return output.str();
    }

    practice::PracticeServer& server() { return *driver.value().practiceServer(); }

    TempDir home;
    drive::Options options;
    std::optional<drive::Driver> driver;
};
