/*
 * Puts a hero on one card and brings the hero into view, by a turn of the card or at once. bind
 * must come first, since the other methods use the nodes it fetches from the layout. offer then
 * sets picture and name to opacity 0, and either flip, through fadeHeroIn, or revealAtOnce raises
 * them again.
 */
#include "ui/hero/RecruitCard.h"

#include "data/object/ObjectHero.h"
#include "engine/action/Actions.h"
#include "framework/Compose.h"

using namespace engine;

namespace {

constexpr float kPictureScale = 0.55f;
constexpr float kHalfTurnTime = 0.3f;
constexpr float kEdgeOn = 90;
constexpr float kFadeTime = 0.5f;

std::string_view captionFor(const ObjectHero& hero) {
    // Tested first, so a hero who cannot be recruited gets this caption whether a sprite or not.
    if (!hero.HeroCanRecruit()) return "n_recruited_text.png";
    return hero.HeroIsSprite() ? "n_sprite_text.png" : "recruitText.png";
}

}  // namespace

void RecruitCard::bind(Bindings& layout, int number) {
    layout.member(concat("mPos", number), mPos);
    layout.member(concat("mRecruitButton", number), mRecruitButton);
    layout.member(concat("mRecruitText", number), mRecruitText);
    layout.member(concat("mName", number), mName);
}

void RecruitCard::offer(ObjectHero& hero) {
    mHero = &hero;
    discard(mPicture);
    mPicture = addPicture(mPos->parent(), hero.GetRecruitIcon(), mPos->position(), {.scale = kPictureScale});
    mPicture->setOpacity(0);

    // The label is kept from one offer to the next, so a fade still running on it would bring the
    // new name out too early. The picture is made anew and has no such fade.
    mName->stopAllActions();
    mName->setText(hero.GetName());
    mName->setZOrder(mPicture->zOrder() + 1);
    mName->setOpacity(0);

    mRecruitButton->setEnabled(hero.HeroCanRecruit());
    mRecruitText->setPicture(captionFor(hero));
}

void RecruitCard::flip(float delay) {
    // A redraw may come while the last flip is still under way.
    mPos->stopAllActions();
    // A flip cut short may have left the card at an angle, and the first turn starts from 0.
    mPos->setTurn(0);
    mPos->setPicture("cardBg.png");
    // The picture is changed while the card stands edge on and cannot be seen. The second turn
    // starts at -90, so the new side comes round unmirrored. With a delay of 0 the change falls at
    // 0.3 s, the hero begins to fade in at 0.6 s and is fully seen at 1.1 s.
    mPos->runAction(action::sequence(action::delay(delay), action::orbit(kHalfTurnTime, 0, kEdgeOn),
                                     action::call([this] { mPos->setPicture("main_zm_back.png"); }),
                                     action::orbit(kHalfTurnTime, -kEdgeOn, kEdgeOn),
                                     action::call([this] { fadeHeroIn(); })));
}

void RecruitCard::revealAtOnce() {
    if (mPicture) mPicture->setOpacity(kOpaque);
    mName->setOpacity(kOpaque);
}

void RecruitCard::fadeHeroIn() {
    if (mPicture) mPicture->runAction(action::fadeIn(kFadeTime));
    mName->runAction(action::fadeIn(kFadeTime));
}
