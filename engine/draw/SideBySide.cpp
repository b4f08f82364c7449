#include "engine/draw/SideBySide.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

#include <SDL_thread.h>

namespace engine {
namespace {

// With the caller's.
constexpr unsigned kMostThreads = 4;

class Crew {
public:
    Crew() {
        const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads) - 1;
        while (mThreads.size() < helpers) {
            mThreads.emplace_back([this](const std::stop_token& stop) {
                help(stop);
                // SDL keeps an error text for each thread, and frees it only for threads that it started itself.
                SDL_TLSCleanup();
            });
        }
    }

    void run(std::span<const std::function<void()>> jobs) {
        const std::scoped_lock oneBatch(mBatch);
        {
            const std::scoped_lock lock(mMutex);
            mJobs = jobs;
            mNext = 0;
            mUnfinished = jobs.size();
            ++mGeneration;
        }
        mStarted.notify_all();
        work();
        std::unique_lock lock(mMutex);
        mFinished.wait(lock, [this] { return mUnfinished == 0; });
        mJobs = {};
        mNext = 0;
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

    // Takes jobs until none is left.
    void work() {
        while (true) {
            std::function<void()> const* job = nullptr;
            {
                const std::scoped_lock lock(mMutex);
                if (mNext >= mJobs.size()) return;
                job = &mJobs[mNext++];
            }
            (*job)();
            const std::scoped_lock lock(mMutex);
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
    std::uint64_t mGeneration = 0;
    std::vector<std::jthread> mThreads;
};

}  // namespace

void runSideBySide(std::span<const std::function<void()>> jobs) {
    if (jobs.empty()) return;
    if (jobs.size() == 1) return jobs.front()();
    static Crew crew;
    crew.run(jobs);
}

}  // namespace engine
