// Runs the current scene and stretches the design size to the frame. The host calls step() for every frame and
// render() for those it wants to see.
#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class Renderer;
class Scene;

class Director {
public:
    static Director& instance();

    // Ends the running scene, frees what it held, empties the caches and goes back to the initial settings.
    void reset();

    // The frame is the host's, in its own units, with y pointing down. Until one is set it is 640 x 960.
    Size frameSize() const { return mFrameSize; }
    void setFrameSize(Size size);
    // The design size; the frame size until one is set.
    Size winSize() const { return mDesignSize.empty() ? mFrameSize : mDesignSize; }
    void setDesignResolution(Size size) { mDesignSize = size; }
    Point frameToDesign(Point inFrame) const;
    Point designToFrame(Point inDesign) const;

    // The scene takes the stage, and the one before it leaves, in the next step.
    void runWithScene(Scene* scene) { replaceScene(scene); }
    void replaceScene(Scene* scene);
    Scene* runningScene() const { return mRunningScene; }

    Scheduler& scheduler() { return mScheduler; }
    float timeScale() const { return mScheduler.timeScale(); }
    void setTimeScale(float scale) { mScheduler.setTimeScale(scale); }

    // Seconds between frames, which the host keeps to.
    double animationInterval() const { return mAnimationInterval; }
    void setAnimationInterval(double seconds) { mAnimationInterval = seconds; }
    // While stopped, steps do nothing; the time that passes meanwhile is not made up.
    void stopAnimation() { mAnimating = false; }
    void startAnimation();
    bool isAnimating() const { return mAnimating; }

    // One frame of logic: actions and timers, the change of scene, and the draining of the pool.
    void step(float dt);
    // Returns the heap's holes at the end of the step, as a change of scene does.
    void trimHeapAfterStep() { mTrimsHeap = true; }
    std::uint64_t frameCount() const { return mFrameCount; }
    // Draws the running scene over the renderer's whole output. Presenting it is up to the host.
    void render(Renderer& renderer);

private:
    static constexpr Size kDefaultFrameSize{640, 960};
    static constexpr double kDefaultInterval = 1.0 / 60;

    Director() = default;
    void changeScene();

    Scheduler mScheduler;
    RefPtr<Scene> mRunningScene;
    RefPtr<Scene> mNextScene;
    Size mFrameSize = kDefaultFrameSize;
    Size mDesignSize;
    double mAnimationInterval = kDefaultInterval;
    std::uint64_t mFrameCount = 0;
    bool mAnimating = true;
    bool mJustResumed = false;
    bool mTrimsHeap = false;
};

// The design size, by which screens place things: winSize().at(0.5f, 0.8f).
Size winSize();

}  // namespace engine
