/*
 * Fixes velocity and flight time in the constructor, then moves the child each frame until that
 * time is up. flightTime() can be read at once to learn when the hit is due.
 */
#include "battle/effects/SkillBullet.h"

#include "battle/Skill.h"
#include "battle/effects/Heading.h"
#include "engine/scene/Director.h"

using namespace engine;

SkillBullet::SkillBullet(Point from, Point to, float speed, Node* node, float angleOffset, int skillId)
    : mNode(addChild(node)) {
    const Point way = to - from;
    // Two equal points would divide by zero; they leave a flight time of 0 instead.
    if (const float distance = way.length(); distance > 0) {
        // A target 400 points away, a window 600 high and a y of 0.1 leave 340 points to fly.
        const float stopDistance = winSize().height * Skill::GetEffectParam(skillId).y;
        mVelocity = way / distance * speed;
        mFlightTime = timeToFly(distance - stopDistance, speed);
    }
    mNode->setPosition(from);
    mNode->setRotation(rotationAlong(way, angleOffset));
    scheduleUpdate();
}

SkillBullet* SkillBullet::createWith(Point from, Point to, float speed, Node* node, float angleOffset, int skillId) {
    return make<SkillBullet>(from, to, speed, node, angleOffset, skillId);
}

void SkillBullet::update(float dt) {
    mElapsed += dt;
    if (mElapsed > mFlightTime) return removeFromParent();
    mNode->setPosition(mNode->position() + mVelocity * dt);
}
