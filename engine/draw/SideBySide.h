// Runs a batch of jobs on a few threads kept for the purpose and on the caller's own, and returns once all are done.
// One batch runs at a time, and a job must not start another. If jobs throw, all the others still run, and the first
// exception is then thrown on.
#pragma once

#include <functional>
#include <span>

namespace engine {

void runSideBySide(std::span<const std::function<void()>> jobs);

}  // namespace engine
