// Spreads numbered jobs over the cores.
#pragma once

#include <cstddef>
#include <functional>

namespace pack {

// Runs every job, even when some throw; then throws one error with all their messages, in the jobs' order.
void runInParallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace pack
