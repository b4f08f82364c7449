// A fixture in which the veteran has logged in and stands on the main page.
#pragma once

#include "tests/support/GameTest.h"

class VeteranTest : public GameTest {
protected:
    void SetUp() override {
        launch("veteran");
        logIn();
    }

    void logIn() {
        play(R"(until loginUi
                tap loginenterhover.png
                until placardUI
                wait 0.5
                tap close.png
                until not placardUI
                wait 1)");
    }
};
