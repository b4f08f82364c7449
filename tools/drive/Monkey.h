// Plays at random, the same way for the same seed.
#pragma once

#include <cstdint>

namespace drive {

class Driver;

void playAtRandom(Driver& driver, std::uint32_t steps, std::uint32_t seed);

}  // namespace drive
