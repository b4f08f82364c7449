/*
 * Scales, places and turns the node once, in the constructor; after that update() only counts down
 * the time.
 */
#include "battle/effects/SkillLine.h"

#include "battle/effects/Heading.h"

using namespace engine;

SkillLine::SkillLine(Point from, Point to, Node* node, float duration, float angleOffset) : mTimeLeft(duration) {
    const Point way = to - from;
    // Measured before the node is turned, since turning changes its bounding box. A box 40 wide
    // and 200 high gets a vertical scale of 1.5 for a way of 300, and one without size is left
    // unscaled.
    const Size size = node->boundingBox().size;
    if (size.width > size.height) {
        node->setScaleX(way.length() / size.width);
    } else if (size.height > 0) {
        node->setScaleY(way.length() / size.height);
    }
    node->setPosition(from + way / 2);
    node->setRotation(rotationAlong(way, angleOffset));
    addChild(node);
    scheduleUpdate();
}

SkillLine* SkillLine::createWith(Point from, Point to, Node* node, float duration, float angleOffset) {
    return make<SkillLine>(from, to, node, duration, angleOffset);
}

void SkillLine::update(float dt) {
    mTimeLeft -= dt;
    if (mTimeLeft <= 0) removeFromParent();
}
