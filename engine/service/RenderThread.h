// How other threads hand their results to the render thread. The host runs what was posted once a frame.
#pragma once

#include <functional>

namespace engine {

class RenderThread {
public:
    RenderThread() = delete;

    // Safe on any thread.
    static void post(std::function<void()> task);

    // Runs the tasks in order of arrival. What they post in turn waits for the next call.
    static void runPosted();
    static void discardPosted();
};

}  // namespace engine
