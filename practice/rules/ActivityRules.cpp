/*
 * Keeps each activity's state in step with the clock and lets the player eat meals, fight trials
 * and buy bear points. The states and the day's uses share one map in the player, which keepHours
 * refreshes from the table. Meals and trials both pass through takePart, which checks hours, level
 * and tries before anything is given or fought. Bear points have no hours and use a counter of
 * their own. After a turn, the report sends each listed activity that differs from before.
 */
#include "practice/rules/ActivityRules.h"

#include "core/table/HuoDongKey.h"
#include "practice/play/Goods.h"
#include "practice/play/Stages.h"
#include "server/Common/Packets/Activity/ActivityPackets.h"

namespace practice {
namespace {

constexpr int kServingsPerDay = 1;

bool isInTutorial(const Turn& turn) {
    // The tutorial lasts until the player's group reaches that of the guide table's last row.
    return turn.player.guideGroup < turn.tables.rows(TableId::Guide).back().integer(Guide::Group);
}

ActivityState stateOf(const Turn& turn, Row activity) {
    // The hub turns to an open shake by itself, which would lead the tutorial astray.
    if (activity.key() == kShakeActivity && isInTutorial(turn)) return ActivityState::NotStarted;

    std::vector<int> time = listIn(activity, HuoDongColumn::StartTime);
    // Left-out minutes or seconds become 0, so the three indexes below are valid: a lone 12 means
    // 12:00:00.
    time.resize(3);
    const Seconds elapsed = sinceMidnight(turn.now) - (time[0] * kHour + time[1] * kMinute + time[2]);
    if (elapsed < 0) return ActivityState::NotStarted;
    // The end is exclusive. With a start at 12:30 and 60 minutes, 13:29:59 gives 3599 seconds and
    // is still running, while 13:30:00 gives 3600 and is over.
    return elapsed < activity.integer(HuoDongColumn::Minutes) * kMinute ? ActivityState::Running : ActivityState::Over;
}

void keepHours(Turn& turn) {
    for (const Row activity : turn.tables.rows(TableId::HuoDong)) {
        // The index adds an entry for an activity that the player does not have yet; for one
        // already there only the state changes, and its uses stay.
        turn.player.activities.listed[activity.key()].state = stateOf(turn, activity);
    }
}

HuoDongRecord entryOf(int id, const Activity& activity) {
    return {id, activity.state, activity.usesToday};
}

void sendList(Turn& turn) {
    keepHours(turn);
    GCHuoDongListPacket list;
    for (const auto& [id, activity] : turn.player.activities.listed) list.entries.push_back(entryOf(id, activity));
    turn.send(list);
}

void takePart(Turn& turn, int id, int levelNeeded, int timesPerDay) {
    // The stored state may date from an earlier moment, so it is refreshed before it is tested.
    keepHours(turn);
    Activity& activity = turn.player.activities.listed[id];
    require(activity.state == ActivityState::Running, Text::ActivityClosed);
    require(turn.player.level >= levelNeeded, Text::LevelTooLow);
    // Counts the try and tests it in one step: with one try a day, the first makes 1 and passes,
    // the second makes 2 and is refused.
    require(++activity.usesToday <= timesPerDay, Text::NoTriesLeft);
}

void eat(Turn& turn, const CGEatCheesePacket& request) {
    const Row meal = require(turn.tables.row(TableId::EatCheeseHuoDong, request.activityId), Text::ActivityClosed);
    takePart(turn, meal.key(), meal.integer(EatCheeseHuoDong::Level), kServingsPerDay);
    give(turn, {.actionPoints = meal.integer(EatCheeseHuoDong::ActionPoints)});
    turn.tell(Text::MealEaten);
}

// A lost fight is a try too.
void fightTrial(Turn& turn, const CGRefreshCopyScenePacket& request) {
    const Row trial = require(turn.tables.row(TableId::CopySceneHuoDong, request.activityId), Text::ActivityClosed);
    const Row stage = turn.tables.row(TableId::CopyScene, trial.integer(CopySceneHuoDong::CopyScene));
    // This is the check that fightStage leaves to its caller, so it has to come first. The level
    // comes from the trial's row, the daily limit from the stage's.
    takePart(turn, trial.key(), trial.integer(CopySceneHuoDong::Level), stage.integer(CopySceneColumn::MaxChallenges));
    fightStage(turn, stage);
}

// The training's flames burn until the page is redrawn, which news of the points brings about.
void describeBearPoints(Turn& turn) {
    turn.detail().freeBearPoints = turn.player.bearPoints;
}

void buyBearPoints(Turn& turn, const CGBuyBearPointPacket& request) {
    // Set before the first check, so that it covers every refusal below.
    turn.ifRefused(describeBearPoints);
    const Row tier = require(turn.tables.row(TableId::BuyBearPointHuoDong, request.tier), Text::RequestRefused);
    require(turn.player.level >= tier.integer(BuyBearPointHuoDong::Level), Text::LevelTooLow);
    // One counter serves all tiers, so buying a small one uses up the same limit as a large one.
    require(++turn.player.bearPointPurchases <= turn.tables.config(ConfigKey::BearPointPurchaseLimit),
            Text::NoTriesLeft);
    pay(turn, {.coins = tier.integer(BuyBearPointHuoDong::Price)});
    give(turn, {.bearPoints = tier.integer(BuyBearPointHuoDong::BearPoints)});
}

}  // namespace

void ActivityRules::listen(Requests& requests) const {
    requests.on<CGAskHuoDongListPacket>(sendList);
    requests.on(eat);
    requests.on(fightTrial);
    requests.on(buyBearPoints);
}

void ActivityRules::onNewDay(Turn& turn) const {
    for (auto& [id, activity] : turn.player.activities.listed) activity.usesToday = 0;
}

void ActivityRules::onTime(Turn& turn) const {
    keepHours(turn);
}

void ActivityRules::report(Turn& turn, const Player& before) const {
    for (const auto& [id, activity] : turn.player.activities.listed) {
        const auto earlier = before.activities.listed.find(id);
        // An entry first made in this turn has nothing to be compared with and is passed over. The
        // test for end() must stay first, as the iterator is dereferenced after it.
        if (earlier == before.activities.listed.end() || earlier->second == activity) continue;
        GCHuoDongStateChangePacket change;
        change.activity = entryOf(id, activity);
        turn.send(change);
    }
}

}  // namespace practice
