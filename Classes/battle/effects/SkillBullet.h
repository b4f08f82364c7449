// Flies a node in a straight line, and leaves the scene with it as far short of the target as the skill says.
#pragma once

#include "engine/scene/Node.h"

class SkillBullet : public engine::Node {
public:
    SkillBullet(engine::Point from, engine::Point to, float speed, Node* node, float angleOffset, int skillId);
    // The speed is in points a second.
    static SkillBullet* createWith(engine::Point from, engine::Point to, float speed, Node* node, float angleOffset,
                                   int skillId);

    // What has no speed, or no way to go, arrives at once.
    static float timeToFly(float distance, float speed) { return distance > 0 && speed > 0 ? distance / speed : 0; }
    float flightTime() const { return mFlightTime; }

    void update(float dt) override;

private:
    engine::RefPtr<Node> mNode;
    engine::Point mVelocity;
    float mFlightTime = 0;
    float mElapsed = 0;
};
