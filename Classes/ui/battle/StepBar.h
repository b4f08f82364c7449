// The track across the middle of the battlefield, along which each fighter's marker runs towards its turn.
#pragma once

#include "engine/draw/Sprite.h"

class BattleObject;

class StepBar : public engine::Node {
public:
    StepBar();

    // At the start of the track, hanging towards the fighter's side.
    Node* addMarker(const BattleObject& fighter);
    engine::Point getStepBarPos(float fraction) const;

private:
    engine::RefPtr<engine::Sprite> mTrack;
};
