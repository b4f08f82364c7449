/*
 * Stages the playback of a fight and then asks for the result screen. The constructor lays down
 * the background, the ground with its fighters and the playback that moves them; update drives the
 * playback each frame until it reports the end. The speed is a row of the Accelerate table: the
 * controller keeps the chosen key between fights, and the view caps it by the player's level and
 * applies it as a time scale.
 */
#include "ui/battle/BattleFieldUI.h"

#include <algorithm>

#include "battle/BattleData.h"
#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/object/PlayerData.h"
#include "data/progress/CopySceneManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "framework/Compose.h"
#include "framework/widget/TouchButtonEx.h"
#include "ui/battle/FieldLayout.h"

using namespace engine;

namespace {

constexpr int kSkipFromLevel = 8;
constexpr int kNormalSpeedLevel = 1;

const CopyScene* levelBeingFought() {
    return copySceneManager().findCopySceneByID(copySceneManager().fightLevelId).level;
}

std::string backgroundPicture() {
    // An arena fight is not looked up as a level, and it shares the default picture with levels
    // that are missing or name none.
    const CopyScene* level = dataPool().m_FightKind == FightKind::Arena ? nullptr : levelBeingFought();
    return level && namesSomething(level->getImg()) ? level->getImg() : "battleField_1.png";
}

// Takes the last row that the player's level opens, so the rows have to run from slowest to
// fastest. With keys 1, 2 and 3 opening at levels 1, 10 and 30, a player of level 20 gets 2; when
// no row is open the result is 1.
int calcAccelerateLevel() {
    int fastest = kNormalSpeedLevel;
    for (const Row speed : rowsOf(TableId::Accelerate)) {
        if (speed.integer(Accelerate::Level) <= playerData().GetLevel()) fastest = speed.key();
    }
    return fastest;
}

void setTimeScale(float scale) {
    Director::instance().setTimeScale(scale);
}

}  // namespace

void BattleFieldUI::CareEvent() {
    showOn(GAME_EVENT_BATTLEFIELD_SHOW);
    hideOn(GAME_EVENT_BATTLEFIELD_CLOSE);
}

void BattleFieldUI::OnCreate() {
    setView(BattleFieldUIView::create());
}

BattleFieldUIView::BattleFieldUIView() : mMaxSpeedLevel(calcAccelerateLevel()) {
    // A fight under way goes on from the round it has reached: the view is built again whenever the screen is shown
    // again, and a replay builds it twice, first when the result uncovers it.
    BattleData& fight = battleData();
    if (fight.GetcurRound() == 0) fight.tickRound();

    addStretchedPicture(this, backgroundPicture(), windowAt(0.5f, 0.5f));
    // The inner emplace is an argument, so the ground exists before the playback that works on it.
    // The members are declared in the same order, which destroys the playback first.
    mPlayback.emplace(fight, mGround.emplace(*this, fight));

    // The 0 only fills the label until the first update writes the current round.
    mRoundLabel = addText(this, langText(Text::Round, 0), windowAt(0.97f, 1),
                          {.anchor = anchor::kTopRight, .z = field::kRoundLabelZ});

    if (playerData().GetLevel() >= kSkipFromLevel) {
        addAt(this, TouchButtonEx::create("battle_break.png", [this] { skipBattle_AccelerateCallback(); }),
              windowAt(1, 0.2f) - Point{50, 10}, {.z = field::kSkipButtonZ});
    }
}

BattleFieldUIView* BattleFieldUIView::create() {
    return make<BattleFieldUIView>();
}

void BattleFieldUIView::onEnter() {
    AddBattle_AccelerateMenu();
    BaseView::onEnter();
    scheduleUpdate();
}

void BattleFieldUIView::onExit() {
    unscheduleUpdate();
    // The time scale belongs to the Director, not to this view, so it would go on changing the
    // pace of other screens if it were left.
    setTimeScale(1);
    BaseView::onExit();
}

void BattleFieldUIView::update(float dt) {
    mRoundLabel->setText(langText(Text::Round, battleData().GetcurRound()));
    if (!mPlayback->battleUpdate(dt)) return;
    // A fight whose last round has no attacks keeps its speed until the battlefield is left.
    if (mPlayback->endedAfterAttacks()) setTimeScale(1);
    showResult();
}

void BattleFieldUIView::showResult() {
    // Without this, update would run again after the end and ask for the result once more.
    unscheduleUpdate();
    pushEvent(GAME_EVENT_FIGHTRESULT_SHOW);
}

void BattleFieldUIView::AddBattle_AccelerateMenu() {
    auto* screen = controller<BattleFieldUI>();
    if (!screen) return;
    // Lowers the remembered level itself: 3 with a maximum of 2 becomes 2 and stays so for later
    // fights.
    screen->speedLevel = std::min(screen->speedLevel, mMaxSpeedLevel);
    const Row speed = findRow(TableId::Accelerate, screen->speedLevel);
    if (!speed) return;

    setTimeScale(speed.real(Accelerate::TimeScale));
    auto* button = TouchButtonEx::create(speed.text(Accelerate::Picture), [this] { menuBattle_AccelerateCallback(); });
    mSpeedButton = addAt(this, button, windowAt(1, 0.5f) + Point{-45, 5});
    if (mMaxSpeedLevel == kNormalSpeedLevel) mSpeedButton->setColor(palette::kGrey);
}

void BattleFieldUIView::menuBattle_AccelerateCallback() {
    int& level = controller<BattleFieldUI>()->speedLevel;
    // With a maximum of 3, taps from 1 give 2, 3 and then 1 again. With a maximum of 1 the level
    // stays at 1, and the tip names the player level that the next speed requires.
    level = level < mMaxSpeedLevel ? level + 1 : kNormalSpeedLevel;
    if (mMaxSpeedLevel == kNormalSpeedLevel) {
        const Row next = findRow(TableId::Accelerate, kNormalSpeedLevel + 1);
        return showTip(langText(Text::SpeedLocked, next.integer(Accelerate::Level)));
    }
    const Row speed = findRow(TableId::Accelerate, level);
    if (!speed) return;

    setTimeScale(speed.real(Accelerate::TimeScale));
    mSpeedButton->setPicture(speed.text(Accelerate::Picture));
    // Each level above the first adds 0.18: level 3 swells to 1.36 and then settles halfway back,
    // at 1.18.
    const auto swell = static_cast<float>(1 + (level - 1) * 0.9 / 5);
    mSpeedButton->runAction(action::sequence(action::scaleTo(0.2f, swell), action::scaleTo(0.3f, (swell + 1) / 2)));
}

void BattleFieldUIView::skipBattle_AccelerateCallback() {
    if (copySceneManager().fightLevelId == -1) return;
    const CopyScene* fought = levelBeingFought();
    const CopyScene* chosen = copySceneManager().chosenLevel;
    // Only a level with a lower id than the chosen one can be skipped: 12 with 15 chosen goes
    // straight to the result, 15 with 15 chosen gets the refusal.
    if (fought && chosen && fought->getId() < chosen->getId()) return showResult();
    // Some packs give this text a placeholder.
    showTip(langText(Text::SkipRefused, ""));
}
