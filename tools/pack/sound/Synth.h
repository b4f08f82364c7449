// Plays a score into samples: additive voices, filtered noise and a small hall.
#pragma once

#include <array>
#include <vector>

#include "tools/pack/sound/Score.h"

namespace pack {

inline constexpr int kSampleRate = 44'100;

using Stereo = std::array<std::vector<float>, 2>;

// A loop is exactly as long as its longest track: the others repeat, and what rings on is heard at its start.
Stereo synthesise(const Score& score);

}  // namespace pack
