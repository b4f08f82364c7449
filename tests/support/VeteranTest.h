// A fixture in which the veteran has logged in and stands on the main page.
#pragma once

#include "tests/support/GameTest.h"
#include "tests/support/Logins.h"

class VeteranTest : public GameTest {
protected:
    void SetUp() override {
        launch("veteran");
        logIn();
    }

    void logIn() { play(veteranLogin()); }
};
