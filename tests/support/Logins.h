// The driver scripts of tests/fixtures/logins, which lead from the logo to the main page.
#pragma once

#include <string>

// In a copy of tests/fixtures/veteran.
std::string veteranLogin();
// In an empty home. It ends at the tutorial's first step.
std::string newcomerLogin();
