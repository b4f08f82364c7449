// Carries out a script, one command a line. docs/testing.md describes the commands.
#pragma once

#include <iosfwd>

namespace drive {

class Driver;

// What the commands print goes to `output`. The first line that fails ends the run with a ScriptError that gives its
// number, the reason and what was on the screen.
void runScript(Driver& driver, std::istream& script, std::ostream& output);

}  // namespace drive
