#include "engine/base/BackgroundWork.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace engine {
namespace {

std::mutex mutex;
std::condition_variable finished;
int pending = 0;

}  // namespace

BackgroundWork::BackgroundWork() {
    const std::scoped_lock lock(mutex);
    ++pending;
}

BackgroundWork::~BackgroundWork() {
    if (!mPending) return;
    const std::scoped_lock lock(mutex);
    if (--pending == 0) finished.notify_all();
}

bool BackgroundWork::waitForAll(double seconds) {
    std::unique_lock lock(mutex);
    return finished.wait_for(lock, std::chrono::duration<double>(seconds), [] { return pending == 0; });
}

}  // namespace engine
