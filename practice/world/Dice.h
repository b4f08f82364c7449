// The server's chance. The same seed gives the same throws with every standard library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace practice {

class Dice {
public:
    explicit Dice(std::uint64_t seed) : mState(seed) {}

    // From `low` to `high`, both included.
    int between(int low, int high);
    bool chance(int percent);
    // An index, each as likely as its weight; one of the weights must be above 0.
    std::size_t weighted(std::span<const int> weights);

    // The list must not be empty.
    template <class List>
    auto& pick(List& list) {
        return list[static_cast<std::size_t>(between(0, static_cast<int>(list.size()) - 1))];
    }

private:
    std::uint64_t mState;
};

}  // namespace practice
