/*
 * Runs the frame loop's state: the current scene, the one that is to follow, and the scheduler. A
 * request for a scene only stores it; step() makes the change after the scheduler's update, then
 * drains the release pool. render() draws whatever scene is current.
 */
#include "engine/scene/Director.h"

#include <utility>

#include <malloc.h>

#include "engine/draw/Caches.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Device.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

Director& Director::instance() {
    // Never destroyed: at exit, a scene's destructors would run after the services that they use have gone.
    static auto* director = new Director;
    return *director;
}

void Director::reset() {
    // A scene may ask for another as it leaves.
    while (mRunningScene || mNextScene) {
        // With nothing pending, changeScene() only takes the current scene down. Should that scene
        // ask for another, the next turn drops it.
        mNextScene.reset();
        changeScene();
    }
    mScheduler.reset();
    ReleasePool::drain();
    clearDrawingCaches();
    *this = Director();
}

void Director::setFrameSize(Size size) {
    if (!size.empty()) mFrameSize = size;
}

Point Director::frameToDesign(Point inFrame) const {
    // A frame's y runs down and the design's runs up, so y = 0 in the frame becomes the top edge.
    return winSize().at(inFrame.x / mFrameSize.width, 1 - inFrame.y / mFrameSize.height);
}

Point Director::designToFrame(Point inDesign) const {
    return mFrameSize.at(inDesign.x / winSize().width, 1 - inDesign.y / winSize().height);
}

void Director::replaceScene(Scene* scene) {
    if (mNextScene) ReleasePool::keep(*mNextScene);
    mNextScene = scene;
}

void Director::startAnimation() {
    if (!mAnimating) mJustResumed = true;
    mAnimating = true;
}

void Director::step(float dt) {
    if (!mAnimating) return;
    ++mFrameCount;
    // The first step after a start passes no time, so a long pause does not reach the scheduler as
    // one jump.
    mScheduler.update(std::exchange(mJustResumed, false) ? 0 : dt);
    // Noted beforehand, since changeScene() empties mNextScene.
    const bool changesScene = mNextScene != nullptr;
    if (changesScene) changeScene();
    ReleasePool::drain();
    // A scene leaves many holes in the heap, which would otherwise stay resident.
    if (std::exchange(mTrimsHeap, false) || changesScene) ::malloc_trim(0);
}

void Director::render(Renderer& renderer) {
    Device& device = renderer.device();
    device.beginFrame(Pixel::of(color::kBlack));
    if (mRunningScene) mRunningScene->visit(Canvas(device, winSize()));
    device.flush();
}

void Director::changeScene() {
    // Emptied before the old scene leaves, so a request made in leave() survives until the next
    // step.
    const RefPtr<Scene> next = std::exchange(mNextScene, nullptr);
    if (mRunningScene) {
        // The pool holds the old scene until it is drained, beyond the moment when mRunningScene
        // lets go of it.
        ReleasePool::keep(*mRunningScene);
        mRunningScene->leave();
        mRunningScene->cleanup();
    }
    mRunningScene = next;
    if (next) next->enter();
}

Size winSize() {
    return Director::instance().winSize();
}

}  // namespace engine
