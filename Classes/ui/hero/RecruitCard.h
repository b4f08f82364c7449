// One of the three cards of the recruit screen: the hero on offer, who appears as the card turns over, and its button.
#pragma once

#include "core/Handle.h"
#include "engine/draw/BitmapLabel.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Bindings.h"
#include "engine/widget/MenuItem.h"

class ObjectHero;

class RecruitCard {
public:
    // The cards are numbered from 1 in the layout.
    void bind(engine::Bindings& layout, int number);

    // Takes the hero on, unseen until one of the two calls below.
    void offer(ObjectHero& hero);
    void flip(float delay);
    void revealAtOnce();

    ObjectHero* hero() const { return mHero; }

private:
    void fadeHeroIn();

    engine::RefPtr<engine::Sprite> mPos;
    engine::RefPtr<engine::MenuItem> mRecruitButton;
    engine::RefPtr<engine::Sprite> mRecruitText;
    engine::RefPtr<engine::BitmapLabel> mName;

    Handle<ObjectHero> mHero;
    engine::RefPtr<engine::Sprite> mPicture;
};
