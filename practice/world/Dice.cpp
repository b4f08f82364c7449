#include "practice/world/Dice.h"

#include <numeric>

namespace practice {

// SplitMix64, which spreads even neighbouring seeds well: rivals are made from their rank.
int Dice::between(int low, int high) {
    std::uint64_t bits = mState += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    bits ^= bits >> 31;
    return high <= low ? low : low + static_cast<int>(bits % static_cast<std::uint64_t>(high - low + 1));
}

bool Dice::chance(int percent) {
    return between(1, 100) <= percent;
}

std::size_t Dice::weighted(std::span<const int> weights) {
    int left = between(1, std::accumulate(weights.begin(), weights.end(), 0));
    std::size_t index = 0;
    while ((left -= weights[index]) > 0) ++index;
    return index;
}

}  // namespace practice
