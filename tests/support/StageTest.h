// A fixture with an empty scene running in a window of 100 x 100 points.
#pragma once

#include <cmath>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/ServiceTest.h"

class StageTest : public ServiceTest {
protected:
    static constexpr int kSide = 100;
    static constexpr float kFrameTime = 0.01f;

    StageTest() {
        director.setDesignResolution({kSide, kSide});
        scene = engine::Scene::create();
        director.runWithScene(scene);
        // A step of no length gives the scene its first tick before the test begins, without any
        // time passing.
        director.step(0);
    }

    ~StageTest() override { director.reset(); }

    void run(float seconds) {
        // Rounded, because a quotient just under a whole number would otherwise lose a frame.
        // run(0.05f) makes 5 steps.
        for (long frame = std::lround(seconds / kFrameTime); frame > 0; --frame) director.step(kFrameTime);
    }

    engine::Node* addNode() { return scene->addChild(engine::Node::create()); }

    engine::Director& director = engine::Director::instance();
    engine::Scene* scene = nullptr;
};
