#include <atomic>
#include <stdexcept>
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

// A failure is thrown on only once every other job has run, and leaves nothing behind for the next batch.
TEST(SideBySide, ThrowsTheFirstFailureOnceTheOthersHaveRun) {
    constexpr int kJobs = 64;
    std::atomic<int> done = 0;
    std::vector<std::function<void()>> jobs;
    jobs.reserve(kJobs);
    for (int job = 0; job < kJobs; ++job) {
        jobs.emplace_back([&done, job] {
            if (job % 8 == 3) throw std::runtime_error("failed");
            ++done;
        });
    }
    EXPECT_THROW(runSideBySide(jobs), std::runtime_error);
    EXPECT_EQ(done, kJobs - kJobs / 8);

    done = 0;
    std::vector<std::function<void()>> fine(kJobs, [&done] { ++done; });
    runSideBySide(fine);
    EXPECT_EQ(done, kJobs);
}

}  // namespace
}  // namespace engine
