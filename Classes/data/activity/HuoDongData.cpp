/*
 * Holds the day's activities and runs the counters of the shake. The list is filled by setHuoDong
 * and refreshed in place by setHuoDongState, and the queries filter it by kind. The shake's
 * countdown is filled by resetShakeTime and drained by Tick, but only while shakeCountdownRunning
 * is set, which nothing here does.
 */
#include "data/activity/HuoDongData.h"

#include <algorithm>

#include "core/EventSystem.h"
#include "core/Tables.h"
#include "core/platform/SdkHandler.h"
#include "core/table/ConfigKey.h"
#include "data/Countdown.h"
#include "data/DataPool.h"
#include "data/object/ObjectHero.h"
#include "data/object/PlayerData.h"

namespace {

// The shake page's step that waits for the server's answer.
constexpr const char* kShakeWaitingStep = "2";

}  // namespace

void HuoDongData::Tick(unsigned elapsed) {
    if (!shakeCountdownRunning) return;
    countDown(mShakeCountdown, elapsed);
    shakeCountdownRunning = mShakeCountdown > 0;
}

// Appends without looking for the id, so listing an id twice before Release keeps two entries, and
// setHuoDongState then updates both.
void HuoDongData::setHuoDong(int id, ActivityState state, int count) {
    mActivities.push_back(std::make_unique<HuoDong>(id, state, count));
}

void HuoDongData::setHuoDongState(int id, ActivityState state, int count) {
    for (const auto& activity : mActivities) {
        if (activity->getId() == id) activity->setServerState(state, count);
    }
}

// The pointers still belong to mActivities and dangle after Release.
std::vector<HuoDong*> HuoDongData::getHuoDongs(EM_HUODONG_TYPE kind) const {
    std::vector<HuoDong*> activities = getHuoDongs();
    std::erase_if(activities, [kind](const HuoDong* activity) { return activity->GetType() != kind; });
    return activities;
}

bool HuoDongData::getShakeHuoDongEnable() const {
    const auto shake = std::ranges::find(mActivities, EM_HUODONG_TYPE::Shake, &HuoDong::GetType);
    return shake != mActivities.end() && (*shake)->isRunning();
}

bool HuoDongData::canShake() const {
    const PlayerData& player = playerData();
    // Null entries in the team are skipped; an empty team passes.
    return std::ranges::none_of(player.GetFightHero(),
                                [&](const ObjectHero* hero) { return hero && hero->GetGUID() == player.goddessHero; });
}

void HuoDongData::ShakeReady(bool ready) {
    mShakeReady = ready;
    if (ready) SdkHandler::shakeBegin();
}

// Shakes outside the ready phase, or after the countdown has run out, are dropped.
void HuoDongData::onShake() {
    if (mShakeReady && mShakeCountdown > 0) ++mShakeCount;
}

void HuoDongData::setShakeNum(int count, bool waitForCountdown) {
    mShakeCount = count;
    if (!waitForCountdown || mShakeCountdown == 0) pushEvent(GAME_EVENT_SHAKE_UPDATA, {kShakeWaitingStep});
}

void HuoDongData::resetShakeTime() {
    mShakeCountdown = countdownFromSeconds(configValue(ConfigKey::ShakeSeconds));
}
