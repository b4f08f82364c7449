/*
 * Shows the selected hero twice, as he stands and one grade higher, along with the material and
 * the bear points that the step takes. A redraw renews the content node and fills both sides
 * through showSide(). The button sends the request and may start a looping animation, which runs
 * until the next redraw stops it. That redraw also takes the hero from the data pool again, so the
 * new grade appears without further work here.
 */
#include "ui/hero/HeroEvolveUI.h"

#include "core/SoundSystem.h"
#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/item/Item.h"
#include "data/object/ObjectHero.h"
#include "data/rules/GameHelper.h"
#include "data/rules/HeroUpgrade.h"
#include "framework/Compose.h"
#include "net/SendLogicPacket.h"
#include "ui/element/HeroHead.h"
#include "ui/element/ItemIcon.h"
#include "ui/element/Navigation.h"
#include "ui/hero/HeroMarks.h"

using namespace engine;

namespace {

constexpr float kFigureScale = 0.8f;
constexpr float kAnimationScale = 1.3f;

}  // namespace

void HeroEvolveUI::CareEvent() {
    showOn(GAME_EVENT_HEROEVOLVE_SHOW);
    updateOn(GAME_EVENT_HEROEVOLVE_UPDATA);
    hideOn(GAME_EVENT_HEROEVOLVE_CLOSE);
}

void HeroEvolveUI::OnCreate() {
    loadLayout<HeroEvolveUIViewLoader>("HeroEvolve.ccbi", "HeroEvolveUIView");
}

void HeroEvolveUIView::bind(Bindings& layout) {
    layout.member("mMainStatus", mMainStatus);
    layout.member("mHeroPos1", mHeroPos1);
    layout.member("mHeroPos2", mHeroPos2);
    layout.member("mItemPos", mItemPos);
    layout.member("mItemNum", mItemNum);
    layout.member("mMatNum", mMatNum);
    layout.member("mNeedBear", mNeedBear);
    layout.member("mStartEvolve", mStartEvolve);
    layout.member("mHeroColorPos1", mNow.color);
    layout.member("mHeroLevelIconBack1", mNow.level);
    layout.member("mBear1", mNow.bearPoints);
    layout.member("mHeroColorPos2", mEvolved.color);
    layout.member("mHeroLevelIconBack2", mEvolved.level);
    layout.member("mBear2", mEvolved.bearPoints);
    layout.control("onButtonStartEvolve", &HeroEvolveUIView::onButtonStartEvolve);
    layout.control("onButtonReturn", linkTo(GAME_EVENT_HEROEVOLVE_CLOSE));
}

void HeroEvolveUIView::onDataUpdate(bool redraw) {
    mMainStatus->onDataUpdate(redraw);
    if (!redraw) return;

    renew(mContent, this);
    // It plays out over the new figures.
    if (mAnimation) {
        // The animation is a child of the view, not of mContent, so it outlives the renewal but
        // must be lifted above the fresh node.
        mAnimation->setZOrder(mContent->zOrder() + 1);
        mAnimation->stopAnimation();
    }
    // Letting go of it here allows playEvolution() to run for the next request.
    mAnimation = nullptr;

    mHero = dataPool().m_pSelectHero;
    if (mHero) showHero(*mHero);
    showMaterial();
    mNeedBear->setText(std::to_string(HeroUpgrade::getUpgradeNeedBearPoint(mHero)));
}

// Fills the left side in any case and the right one if there is a higher grade. It relies on mHero
// being set, since showSide() reads the figure and the level from there.
void HeroEvolveUIView::showHero(const ObjectHero& hero) {
    for (const Plate* plate : {&mNow, &mEvolved}) {
        plate->color->setPicture(GameHelper::GetHeroEvolveColorById(shownColorOf(hero)));
        // showSide() hangs the grade letter on this sprite as a child, so without this the letters
        // would pile up with each redraw.
        plate->color->removeAllChildren();
    }
    const EM_HERO_QUALITY_TYPE quality = hero.GetQuality();
    showSide(mNow, windowAt(0.266f, 0).x, quality, hero.GetBearPoint(), hero.GetMaxBearPoint());

    // A is the highest grade. The way out below must come before the next grade is worked out, as
    // there is no value to step to.
    const bool canEvolve = quality != EM_HERO_QUALITY_TYPE::A;
    setAvailable(mStartEvolve, canEvolve, palette::kGrey);
    mEvolved.bearPoints->setVisible(canEvolve);
    if (!canEvolve) {
        addPicture(mContent, "n_evolve_lvl_top_text.png", mHeroPos2->position(), {.scale = kFigureScale});
        return;
    }
    const HeroUpgrade::Info next = HeroUpgrade::getUpgradeInfo(&hero);
    // The grades are numbered in rising order, so adding one gives the next. A hero with 50 points
    // who gains 10 towards a new maximum of 80 is shown as 60/80 on this side.
    showSide(mEvolved, mHeroPos2->position().x, EM_HERO_QUALITY_TYPE{static_cast<int>(quality) + 1},
             hero.GetBearPoint() + next.bearPointsGained, next.maxBearPoints);
}

void HeroEvolveUIView::showSide(const Plate& plate, float x, EM_HERO_QUALITY_TYPE quality, int bearPoints,
                                int maxBearPoints) {
    // Both figures take their height from the right-hand place, so they stand level. With that
    // place at 300 and 100 high, y is 318.
    const float y = mHeroPos2->position().y + 0.18f * mHeroPos2->height();
    addPicture(mContent, mHero->GetBody(), {x, y}, {.scale = kFigureScale});
    addPicture(plate.color, gradeLetterPicture(quality), plate.color->contentSize().at(0.5f, 0.67f));
    showLevelOn(plate.level, mHero->GetLevel());
    plate.bearPoints->setText(concat(bearPoints, "/", maxBearPoints));
}

void HeroEvolveUIView::showMaterial() {
    const std::optional<stMaterialItem> material = HeroUpgrade::getUpgradeItem(mHero);
    if (!material) return;
    addItemIcon(mContent, *material->item, mItemPos->position(), {.frameScale = 1.1f});
    mItemNum->setText(concat("x", material->needed));
    mMatNum->setText(std::to_string(material->owned));
}

void HeroEvolveUIView::onButtonStartEvolve() {
    if (!mHero) return;
    const int needed = HeroUpgrade::getUpgradeNeedBearPoint(mHero);
    // The bear points are checked here, so a hero who falls short gets a tip and no request goes
    // out; having exactly the number needed is enough.
    if (mHero->GetBearPoint() < needed) return showTip(langText(Text::EvolveNeedsBearPoints, needed));

    // Whether the materials suffice is for the server to say.
    const std::optional<stMaterialItem> material = HeroUpgrade::getUpgradeItem(mHero);
    SendLogicPacket::ImproveHero(mHero);
    // The animation starts without waiting for the answer, hence the local look at the materials.
    // The last test keeps a second press from laying another animation over the one that is
    // running.
    if (material && material->enough() && !mAnimation) playEvolution();
}

void HeroEvolveUIView::playEvolution() {
    // One round takes 23 frames of 0.04 seconds, about 0.92 seconds; it loops because the time
    // until the answer is unknown.
    mAnimation =
        EffectAnimation::createWith("evolve", {.frames = 23, .scale = 4.2f, .frameDelay = 0.04f, .loop = true});
    // The place belongs to the layout and the animation to this view, so the centre goes through
    // world coordinates.
    mAnimation->setPosition(convertToNodeSpace(mHeroPos1->worldBox().center()));
    mAnimation->setScale(widthScale() * kAnimationScale, heightScale() * kAnimationScale);
    // Over the figures, beneath the layout's plates.
    addChild(mAnimation)->playAnimation();
    SoundSystem::playClickEffect(GAME_CLICK_EFFECT::HeroEvolve);
}
