// Marks work that another thread is doing for the game, so that simulated time can wait for it instead of outrunning
// it. Create one before starting the work and let the worker destroy it once the result is there to be seen.
#pragma once

#include <utility>

namespace engine {

class BackgroundWork {
public:
    BackgroundWork();
    BackgroundWork(BackgroundWork&& other) noexcept : mPending(std::exchange(other.mPending, false)) {}
    BackgroundWork& operator=(BackgroundWork&&) = delete;
    ~BackgroundWork();

    // False when some work is still going on after that many real seconds.
    static bool waitForAll(double seconds);

private:
    bool mPending = true;
};

}  // namespace engine
