/*
 * Lays markers on a track picture, and turns a fraction of the way into a point on it.
 */
#include "ui/battle/StepBar.h"

#include "battle/BattleObject.h"
#include "framework/Compose.h"

using namespace engine;

StepBar::StepBar() : mTrack(addPicture(this, "fightProcessBar.png", windowAt(0.5f, 0.5f))) {}

Node* StepBar::addMarker(const BattleObject& fighter) {
    const bool attacks = fighter.isAttackSide();
    Node* marker = addAt(this, Node::create(), getStepBarPos(0));
    addPicture(marker, attacks ? "teamLogo_s.png" : "enemyLogo_s.png", {});
    addPicture(marker, fighter.GetSmallIcon(), windowAt(0, attacks ? -0.05f : 0.05f));
    return marker;
}

// Keeps clear of the track's ends: 0 gives 1% of its width, 1 gives 96%. The fraction is not
// clamped.
Point StepBar::getStepBarPos(float fraction) const {
    const Rect track = mTrack->boundingBox();
    return track.origin + track.size.at(fraction * 0.95f + 0.01f, 0.5f);
}
