/*
 * Shares a batch out between the caller and a crew of helper threads that sleep between batches.
 * Each takes the next job from one list under a mutex and runs it unlocked, so that jobs overlap.
 * The caller works too, then waits for those the helpers still have in hand.
 */
#include "engine/draw/SideBySide.h"

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

#include "engine/draw/Sdl.h"

namespace engine {
namespace {

// With the caller's.
constexpr unsigned kMostThreads = 4;

class Crew {
public:
    // Eight cores give three helpers. One core, or a count of 0 for unknown, gives none, and the
    // caller runs every job itself.
    Crew()
        : mThreads(sdl::startThreads(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads) - 1,
                                     [this](const std::stop_token& stop) { help(stop); })) {}

    void run(std::span<const std::function<void()>> jobs) {
        const std::scoped_lock oneBatch(mBatch);
        {
            const std::scoped_lock lock(mMutex);
            mJobs = jobs;
            mNext = 0;
            mUnfinished = jobs.size();
            mFailure = nullptr;
            // Tells a new batch from a stray wake-up, and lets a helper that was still busy at the
            // notification notice it later.
            ++mGeneration;
        }
        mStarted.notify_all();
        work();
        std::unique_lock lock(mMutex);
        mFinished.wait(lock, [this] { return mUnfinished == 0; });
        // The span points at the caller's jobs, which may go once this returns, so a late helper
        // must find it empty.
        mJobs = {};
        mNext = 0;
        if (mFailure) std::rethrow_exception(std::exchange(mFailure, nullptr));
    }

private:
    void help(const std::stop_token& stop) {
        std::uint64_t seen = 0;
        while (true) {
            {
                std::unique_lock lock(mMutex);
                if (!mStarted.wait(lock, stop, [&] { return mGeneration != seen; })) return;
                seen = mGeneration;
            }
            work();
        }
    }

    // Takes jobs until none is left. A helper that wakes after its batch has ended finds none.
    void work() {
        while (true) {
            const std::function<void()>* job = nullptr;
            {
                const std::scoped_lock lock(mMutex);
                if (mNext >= mJobs.size()) return;
                job = &mJobs[mNext++];
            }
            std::exception_ptr failure;
            try {
                (*job)();
            } catch (...) {
                failure = std::current_exception();
            }
            // Counted down once the job has ended, even by throwing, or the caller would wait for
            // ever.
            const std::scoped_lock lock(mMutex);
            if (failure && !mFailure) mFailure = failure;
            if (--mUnfinished == 0) mFinished.notify_all();
        }
    }

    std::mutex mBatch;
    std::mutex mMutex;
    std::condition_variable_any mStarted;
    std::condition_variable mFinished;
    std::span<const std::function<void()>> mJobs;
    std::size_t mNext = 0;
    std::size_t mUnfinished = 0;
    std::exception_ptr mFailure;
    std::uint64_t mGeneration = 0;
    // Last, so that they stop before the rest goes.
    std::vector<std::jthread> mThreads;
};

}  // namespace

void runSideBySide(std::span<const std::function<void()>> jobs) {
    if (jobs.empty()) return;
    if (jobs.size() == 1) return jobs.front()();
    // The threads start with the first batch of two or more jobs.
    static Crew crew;
    crew.run(jobs);
}

}  // namespace engine
