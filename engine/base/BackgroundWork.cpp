/*
 * One process-wide tally counts the tokens still outstanding. Construction adds one, destruction
 * of a token that still owns its count takes it off, and reaching zero wakes the threads in
 * waitForAll.
 */
#include "engine/base/BackgroundWork.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine {
namespace {

struct Tally {
    std::mutex mutex;
    std::condition_variable finished;
    int pending = 0;
};

// Never destroyed, because a detached thread may end while the process does.
Tally& tally() {
    static auto* instance = new Tally;
    return *instance;
}

}  // namespace

BackgroundWork::BackgroundWork() {
    const std::scoped_lock lock(tally().mutex);
    ++tally().pending;
}

BackgroundWork::~BackgroundWork() {
    // A moved-from token has handed its count to the new one, so subtracting here would count it
    // twice.
    if (!mPending) return;
    const std::scoped_lock lock(tally().mutex);
    if (--tally().pending == 0) tally().finished.notify_all();
}

bool BackgroundWork::waitForAll(double seconds) {
    std::unique_lock lock(tally().mutex);
    return tally().finished.wait_for(lock, std::chrono::duration<double>(seconds), [] { return tally().pending == 0; });
}

}  // namespace engine
