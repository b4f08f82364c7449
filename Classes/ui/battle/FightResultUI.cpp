/*
 * Shows the outcome of the fight held in the battle data and offers to replay it or leave. A
 * redraw rebuilds the picture and the awards, shows either the success or the fail node, and then
 * picks the prize text by the fight kind in the data pool. Prizes are read from the data object of
 * that kind, so they must be in place before the redraw. A won level also plays its stars, which
 * lock the OK button until the last one lands.
 */
#include "ui/battle/FightResultUI.h"

#include <algorithm>

#include "app/MainGame.h"
#include "battle/BattleData.h"
#include "core/SoundSystem.h"
#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/activity/BloodData.h"
#include "data/activity/QuJingData.h"
#include "data/activity/WoodsData.h"
#include "data/object/ObjectManager.h"
#include "data/progress/CopySceneManager.h"
#include "data/social/SportsData.h"
#include "engine/action/Actions.h"
#include "framework/Compose.h"
#include "ui/element/ItemIcon.h"

using namespace engine;

namespace {

constexpr float kAwardScale = 0.8f;

std::string arenaPrizeLine() {
    return langText(Text::FightPrize, sportsData().prize[0], sportsData().prize[1]);
}

std::string raidPrizeLine() {
    return langText(Text::RaidPrize, woodsData().robPrize);
}

// The data is rewound before the battlefield is shown again, since the new showing plays from that
// same data. Both windows are closed first, so the battlefield opens afresh.
void onButtonReplay() {
    battleData().Rewind();
    pushEvent(GAME_EVENT_FIGHTRESULT_CLOSE);
    pushEvent(GAME_EVENT_BATTLEFIELD_CLOSE);
    pushEvent(GAME_EVENT_BATTLEFIELD_SHOW);
    SoundSystem::playClickEffect();
}

void onButtonClose() {
    MainGame::GetSingleton()->EndBattle(battleData().isWin());
    SoundSystem::playClickEffect();
}

}  // namespace

void FightResultUI::CareEvent() {
    showOn(GAME_EVENT_FIGHTRESULT_SHOW);
    updateOn(GAME_EVENT_FIGHTRESULT_UPDATA);
    hideOn(GAME_EVENT_FIGHTRESULT_CLOSE);
    followGuide(GuideForm::Plain);
}

void FightResultUI::OnCreate() {
    loadLayout<FightResultUIViewLoader>("FightResult.ccbi", "FightResultUIView", BarLoaders::None);
}

void FightResultUIView::bind(Bindings& layout) {
    layout.members("mItemPos", mItemPos);
    layout.member("mAwardText", mAwardText);
    layout.member("mSuccessNode", mSuccessNode);
    layout.member("mFailNode", mFailNode);
    layout.member("mFailAwardText", mFailAwardText);
    layout.member("mFightResultOkButton", mFightResultOkButton);
    layout.control("onButtonClose", onButtonClose);
    layout.control("onButtonReplay", onButtonReplay);
}

// An update without redraw changes nothing, so the stars are not played again by it.
void FightResultUIView::onDataUpdate(bool redraw) {
    if (!redraw) return;
    renew(mResult, this);
    renew(mAwards, mSuccessNode);
    pointOutGuideStep();

    const bool win = battleData().isWin();
    addPicture(mResult, win ? "n_bat_result_top.png" : "fightFail.png", windowAt(0.5f, 0.745f));
    mSuccessNode->setVisible(win);
    mFailNode->setVisible(!win);
    // The award slots are switched one by one, as well as the two nodes, so a defeat leaves no
    // empty slots on show.
    for (Node* slot : mItemPos) slot->setVisible(win);
    win ? showWin() : showLoss();
}

// In the two closing steps the guide gets the close button's own handler. In other steps it gets
// an empty function.
void FightResultUIView::pointOutGuideStep() {
    const bool closes = guideStep() == GuideStep::CloseFirstResult || guideStep() == GuideStep::CloseRaidResult;
    showGuide(closes ? onButtonClose : std::function<void()>{});
}

// Kinds without a case of their own count as level fights, and if no result level is set the award
// text stays as it was. A blood battle with an item id of 0 or less brings its two values and no
// icon.
void FightResultUIView::showWin() {
    switch (dataPool().m_FightKind) {
        case FightKind::Arena: return mAwardText->setText(arenaPrizeLine());
        case FightKind::WoodRaid: return mAwardText->setText(raidPrizeLine());
        case FightKind::BloodBattle: {
            const BloodData::Prize& prize = bloodData().prize;
            mAwardText->setText(langText(Text::BloodPrize, prize.firstValue, prize.secondValue));
            if (prize.awardItemId <= 0) return;
            if (const auto item = ObjectManager::getItemInfoById(prize.awardItemId)) showAward(0, *item);
            return;
        }
        case FightKind::Escort: {
            const auto& prize = quJingData().shownPrize;
            return mAwardText->setText(langText(Text::EscortPrize, prize[1], prize[0]));
        }
        default:
            if (const CopyScene* level = copySceneManager().resultLevel) showLevelResult(*level);
    }
}

// The text is emptied first, so a redraw cannot keep an old line. An arena defeat still names its
// prize, a raid does so from 1 upwards, and other kinds stay blank.
void FightResultUIView::showLoss() {
    const FightKind kind = dataPool().m_FightKind;
    mFailAwardText->setText("");
    if (kind == FightKind::Arena) mFailAwardText->setText(arenaPrizeLine());
    if (kind == FightKind::WoodRaid && woodsData().robPrize >= 1) mFailAwardText->setText(raidPrizeLine());
}

void FightResultUIView::showLevelResult(const CopyScene& level) {
    // The cap matters beyond the drawing: showStars unlocks the OK button at place earned - 1,
    // which its loop would never reach if earned exceeded kAllStars.
    showStars(std::min(level.getStar(), CopyScene::kAllStars));
    mAwardText->setText(langText(Text::FightPrize, level.getSecondReward(), level.getFirstReward()));
    // The bound keeps the index inside mItemPos, which has kAwardSlots entries. An award without
    // an item leaves its slot empty, and the later ones keep their places.
    for (int slot = 0; slot < std::min(level.getAwardNum(), kAwardSlots); ++slot) {
        if (const auto item = level.GetAwardItem(slot)) showAward(slot, *item);
    }
}

void FightResultUIView::showStars(int earned) {
    using namespace action;
    // The player leaves once the last star has landed, if there is one to wait for.
    mFightResultOkButton->setEnabled(earned <= 0);
    // Each place gets an empty star, and the earned ones fall onto it 0.2 seconds apart. With two
    // earned, the first starts at 0 and the second at 0.2 seconds, and the second one unlocks the
    // button after its stamp.
    for (int place = 0; place < CopyScene::kAllStars; ++place) {
        const Point at = windowAt(0.35f + 0.08f * static_cast<float>(place), 0.57f);
        addPicture(mResult, "star_null.png", at);
        if (place >= earned) continue;

        Sprite* star = addPicture(mResult, "star.png", at, {.scale = 5, .z = 1});
        // Hidden until its turn, or the star would hang there at five times its size during the
        // delay.
        star->setVisible(false);
        Action* land = sequence(delay(0.2f * static_cast<float>(place)), show(), stampDown());
        star->runAction(place == earned - 1 ? sequence(land, call([this] { visibleOkButton(); })) : land);
    }
}

void FightResultUIView::showAward(int slot, const ItemInfo& item) {
    addItemIcon(mAwards, item, mItemPos[slot]->position(), {.scale = kAwardScale, .frameScale = kAwardScale});
}

void FightResultUIView::visibleOkButton() {
    mFightResultOkButton->setEnabled(true);
}
