#include "engine/service/RenderThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> takePosted() {
    const std::scoped_lock lock(mutex);
    return std::exchange(posted, {});
}

}  // namespace

void RenderThread::post(std::function<void()> task) {
    const std::scoped_lock lock(mutex);
    posted.push_back(std::move(task));
}

void RenderThread::runPosted() {
    for (const auto& task : takePosted()) task();
}

void RenderThread::discardPosted() {
    takePosted();
}

}  // namespace engine
