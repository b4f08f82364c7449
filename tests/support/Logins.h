// Driver scripts that lead from the logo to the main page.
#pragma once

// In a copy of tests/fixtures/veteran.
inline constexpr const char* kVeteranLogin = R"(
    until loginUi
    tap loginenterhover.png
    until placardUI
    wait 0.5
    tap close.png
    until not placardUI
    wait 1)";

// In an empty home. It ends at the tutorial's first step.
inline constexpr const char* kNewPlayerLogin = R"(
    until loginUi
    tap loginenterhover.png
    tap onButtonReg
    tap mNewAccount
    type ada
    tap mNewPassword
    type secret1
    tap mConfirmation
    type secret1
    tap onButtonRegister
    until battle_break.png
    tap battle_break.png
    tap mRoleName
    type Ada
    tap loginenter.png
    until MainPageUI
    wait 1)";
