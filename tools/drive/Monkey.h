// Plays at random, the same way for the same seed. It prefers what it has seen least of, which takes it round the game.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace drive {

class Driver;

// For each screen, the number of steps at which it was shown.
using Visits = std::map<std::string, std::uint32_t>;

// Throws ScriptError when it can't get away from a screen or a dialog.
Visits playAtRandom(Driver& driver, std::uint32_t steps, std::uint32_t seed);

}  // namespace drive
