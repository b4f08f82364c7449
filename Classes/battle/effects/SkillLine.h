// Stretches a node between two points along its longer side, and leaves the scene with it after a while.
#pragma once

#include "engine/scene/Node.h"

class SkillLine : public engine::Node {
public:
    SkillLine(engine::Point from, engine::Point to, Node* node, float duration, float angleOffset);
    static SkillLine* createWith(engine::Point from, engine::Point to, Node* node, float duration, float angleOffset);

    void update(float dt) override;

private:
    float mTimeLeft;
};
