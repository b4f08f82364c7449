/*
 * Draws the goddess named by playerData().goddessHero: her figure, values, skills, stamp and team
 * state. update does nothing unless she is found and has the server's data; past that point it
 * redraws the panel in one go. The figure and skill icons share the node mPictures, which has to
 * be renewed before either is drawn.
 */
#include "ui/activity/hub/GoddessPanel.h"

#include "data/DataPool.h"
#include "data/activity/HuoDongData.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectManager.h"
#include "data/object/ObjectSkill.h"
#include "data/object/PlayerData.h"
#include "data/rules/GameHelper.h"
#include "engine/action/Actions.h"
#include "framework/Compose.h"

using namespace engine;

namespace {

// The layout puts her frame above this, and her name and values above the frame.
constexpr int kFigureZ = 10;
constexpr float kSkillIconScale = 0.8f;

}  // namespace

void GoddessPanel::bind(Bindings& layout) {
    layout.member("mGoddessInfo", mGoddessInfo);
    layout.member("mHeroImagePos", mHeroImagePos);
    layout.member("mHeroColor", mHeroColor);
    layout.member("mHeroDesc", mHeroDesc);
    layout.member("mHeroHP", mHeroHP);
    layout.member("mHeroMP", mHeroMP);
    layout.members("mGoddessSkillPos", mGoddessSkillPos);
    layout.members("mSkillText", mSkillText);
    layout.members("mGoddessSkill", mGoddessSkill);
    layout.member("mShakeStamp", mShakeStamp);
    layout.member("mGoddessJoin", mGoddessJoin);
    layout.members("mShakeGoddess", mShakeGoddess);
}

void GoddessPanel::update() {
    const ObjectHero* goddess = objectManager().find<ObjectHero>(playerData().goddessHero);
    if (!goddess || !goddess->hasServerData()) return;

    renew(mPictures, mGoddessInfo, kFigureZ);
    showFigure(*goddess);
    showSkills(*goddess);
    showStamp();

    // One answer decides both the buttons and the picture, so the two can't disagree.
    const bool waiting = huoDongData().canShake();
    for (const auto& button : mShakeGoddess) button->setEnabled(waiting);
    mGoddessJoin->setPicture(waiting ? "shake_jointeam.png" : "shake_teaming.png");
}

void GoddessPanel::showFigure(const ObjectHero& goddess) {
    mHeroColor->setPicture(GameHelper::showcasePicture(goddess.GetColorId()));
    // The figure is raised by a fifth of the placeholder's height: one 300 high moves it up by 60.
    addPicture(mPictures, goddess.GetBody(), mHeroImagePos->position() + Point{0, 0.2f * mHeroImagePos->height()});
    mHeroDesc->setText(goddess.GetName());
    // What her equipment adds is taken off, so a total of 1200 with 200 from equipment reads 1000.
    // The line below does the same.
    mHeroHP->setText(std::to_string(goddess.GetHP() - goddess.getEquipAddHP()));
    mHeroMP->setText(std::to_string(goddess.GetMP() - goddess.getEquipAddMP()));
}

void GoddessPanel::showSkills(const ObjectHero& goddess) {
    for (std::size_t slot = 0; slot < mSkillText.size(); ++slot) {
        const ObjectSkill* skill = goddess.GetSkill(static_cast<int>(slot));
        if (!skill) continue;
        addPicture(mPictures, skill->GetIcon(), mGoddessSkillPos[slot]->position(), {.scale = kSkillIconScale});
        mSkillText[slot]->setText(skill->GetName());
        mGoddessSkill[slot]->setText(skill->GetDesc());
    }
}

void GoddessPanel::showStamp() {
    using namespace action;
    // The scaling step comes before stampDown in the sequence, and each update plays the whole
    // sequence again.
    mShakeStamp->runAction(sequence(scaleTo(0, 2), stampDown()));
    // The label is made on the first update and kept; later ones only change its text. As a child
    // of the stamp it moves and scales with it.
    if (!mStampNumber) {
        mStampNumber = addBitmapText(mShakeStamp, "", "n_largeWhite.fnt", mShakeStamp->contentSize().center());
    }
    mStampNumber->setText(std::to_string(playerData().stampNumber));
}
