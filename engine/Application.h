// The base of the game's application class, which the host tells of launch, background and foreground.
#pragma once

#include <memory>

namespace engine {

class Application {
public:
    // Runs when the host ends the application, while the engine still works. It must leave nothing behind, because
    // another application may be run in the same process.
    virtual ~Application() = default;

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Keeps the application and launches it. The host drives the frames.
    static bool run(std::unique_ptr<Application> application);

    // Null when none is running.
    static Application* current();

    // Destroys the running application, if any, and returns the whole engine to its first state. Unflushed settings
    // are written first.
    static void end();
};

}  // namespace engine
