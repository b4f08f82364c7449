/*
 * Combines an activity's key, the state and count last sent by the server, and its table rows into
 * what the screens show. The key decides the type, and with it the daily limit and the table that
 * holds the level needed. Nothing from the tables is kept, so each getter looks its row up anew.
 */
#include "data/activity/HuoDong.h"

#include <algorithm>
#include <vector>

#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/table/Columns.h"
#include "core/table/HuoDongKey.h"
#include "core/table/TableId.h"
#include "data/Countdown.h"

namespace {

constexpr int kMealsPerDay = 1;
constexpr int kFightsPerDay = 3;

constexpr std::size_t kHourAndMinuteLength = 5;

}  // namespace

void HuoDong::setServerState(ActivityState serverState, int count) {
    mServerState = serverState;
    mCount = count;
}

EM_HUODONG_TYPE HuoDong::GetType() const {
    // Keys 1 to 3 are meals, 4 to 6 towers, 7 to 9 creeps and 10 is the shake. The tests below
    // rely on this order, each one ruling out the lower keys.
    if (mId < kFirstMealActivity || mId > kShakeActivity) return EM_HUODONG_TYPE::None;
    if (mId < kFirstTowerActivity) return EM_HUODONG_TYPE::Cheese;
    if (mId < kFirstCreepActivity) return EM_HUODONG_TYPE::Tower;
    return mId < kShakeActivity ? EM_HUODONG_TYPE::Creep : EM_HUODONG_TYPE::Shake;
}

bool HuoDong::isMeal() const {
    return GetType() == EM_HUODONG_TYPE::Cheese;
}

bool HuoDong::isLevel() const {
    // Wider than the tower and creep types: keys 4 to 13 count, so 10 is a level as well as the
    // shake, and 11 to 13 are levels although their type is None.
    return mId >= kFirstTowerActivity && mId <= kLastLevelActivity;
}

HuoDongState HuoDong::getState() const {
    // One meal or three fights use up the day. The count matters only while the activity runs; in
    // other states the server's word stands.
    const bool usedUp = (isMeal() && mCount >= kMealsPerDay) || (isLevel() && mCount >= kFightsPerDay);
    switch (mServerState) {
        case ActivityState::NotStarted: return HuoDongState::NotStarted;
        case ActivityState::Running: return usedUp ? HuoDongState::UsedUp : HuoDongState::Open;
        case ActivityState::Over: return HuoDongState::Over;
        case ActivityState::Closed: return HuoDongState::Closed;
    }
    // Reached when the state holds a number that is none of the enumerators.
    return HuoDongState::Unknown;
}

bool HuoDong::isRunning() const {
    return mServerState == ActivityState::Running;
}

std::string HuoDong::getName() const {
    return row().text(HuoDongColumn::Name);
}

std::string HuoDong::getWeek() const {
    return row().text(HuoDongColumn::Week);
}

std::string HuoDong::getTime() const {
    // Takes the hour and minute and drops the seconds: 12|30|00 becomes 12:30.
    std::string time = row().text(HuoDongColumn::StartTime).substr(0, kHourAndMinuteLength);
    std::ranges::replace(time, '|', ':');
    return time;
}

std::string HuoDong::getEndTime() const {
    // Without this a missing row would pass for an activity that ends at midnight.
    if (!row()) return {};
    std::vector<int> start = UtilTools::ConvertStringToIntVector(row().text(HuoDongColumn::StartTime));
    // Fills in zeros for parts that the text lacks, so the three reads below stay in range.
    start.resize(3);
    // A start of 12|30|0 and 90 minutes give 750 + 90 = 840 minutes, or 50400 seconds, which is
    // 14:00. The sum is 64 bits wide and is clamped only on the way to milliseconds.
    const std::int64_t minutes = std::int64_t{start[0]} * 60 + start[1] + getcontinueTime();
    const int end = countdownFromSeconds(minutes * 60 + start[2]);
    return UtilTools::ConvertMillisecondToTimeString(end).substr(0, kHourAndMinuteLength);
}

int HuoDong::getcontinueTime() const {
    return row().integer(HuoDongColumn::Minutes);
}

int HuoDong::getLevelNeed() const {
    // Meals and levels keep their needs in different tables under the same key; other activities
    // need level 0.
    if (isMeal()) return findRow(TableId::EatCheeseHuoDong, mId).integer(EatCheeseHuoDong::Level);
    return isLevel() ? findRow(TableId::CopySceneHuoDong, mId).integer(CopySceneHuoDong::Level) : 0;
}

int HuoDong::getAddAction() const {
    return isMeal() ? findRow(TableId::EatCheeseHuoDong, mId).integer(EatCheeseHuoDong::ActionPoints) : 0;
}

int HuoDong::getCopySceneId() const {
    const Row level = isLevel() ? findRow(TableId::CopySceneHuoDong, mId) : Row();
    // The row is tested first because a missing one would read as 0, which could pass for a scene
    // id.
    return level ? level.integer(CopySceneHuoDong::CopyScene) : -1;
}

int HuoDong::getCopySceneNeedAction() const {
    return findRow(TableId::CopyScene, getCopySceneId()).integer(CopySceneColumn::ActionCost);
}

Row HuoDong::row() const {
    // Looked up on each call, so no view is left pointing at a table that has since been rebuilt.
    return findRow(TableId::HuoDong, mId);
}
