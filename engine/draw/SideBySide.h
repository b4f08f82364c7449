// Runs a batch of jobs on a few threads kept for the purpose and on the caller's own, and returns once all are done.
// One batch runs at a time; a job must not start another.
//
//   std::vector<std::function<void()>> jobs = ...;
//   runSideBySide(jobs);
#pragma once

#include <functional>
#include <span>

namespace engine {

void runSideBySide(std::span<const std::function<void()>> jobs);

}  // namespace engine
