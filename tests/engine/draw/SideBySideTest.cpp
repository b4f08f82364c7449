#include <atomic>
#include <vector>

#include <gtest/gtest.h>

#include "engine/draw/SideBySide.h"

namespace engine {
namespace {

// Batch after batch, as frame after frame, of any size: a helper that wakes late must find nothing left to do.
TEST(SideBySide, RunsEveryJobOnceAndReturnsWhenAllAreDone) {
    for (std::size_t size = 0; size < 200; ++size) {
        std::vector<std::atomic<int>> runs(size);
        std::vector<std::function<void()>> jobs;
        jobs.reserve(size);
        for (std::atomic<int>& count : runs) jobs.emplace_back([&count] { ++count; });
        runSideBySide(jobs);
        for (std::size_t job = 0; job < size; ++job) ASSERT_EQ(runs[job], 1) << job << " of " << size;
    }
}

}  // namespace
}  // namespace engine
