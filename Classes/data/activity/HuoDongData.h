// The day's activities as the server lists them, and the counters of the goddess shake.
#pragma once

#include <memory>
#include <vector>

#include "data/activity/HuoDong.h"

class HuoDongData {
public:
    void Initial() { resetShakeTime(); }
    // Forgets the activities; the shake's counters stay.
    void Release() { mActivities.clear(); }
    void Tick(unsigned elapsed);

    void setHuoDong(int id, ActivityState state, int count);
    void setHuoDongState(int id, ActivityState state, int count);
    std::vector<HuoDong*> getHuoDongs() const { return pointersTo(mActivities); }
    std::vector<HuoDong*> getHuoDongs(EM_HUODONG_TYPE kind) const;

    bool getShakeHuoDongEnable() const;
    // Not while the goddess already won stands in the team.
    bool canShake() const;
    void ShakeReady(bool ready);
    void onShake();

    int getShakeNum() const { return mShakeCount; }
    // Tells the shake page, unless `waitForCountdown` is set and time is left.
    void setShakeNum(int count, bool waitForCountdown);

    // In milliseconds.
    int getShakeTime() const { return mShakeCountdown; }
    void resetShakeTime();

    bool shakeCountdownRunning = false;

private:
    std::vector<std::unique_ptr<HuoDong>> mActivities;
    int mShakeCountdown = 0;
    int mShakeCount = 0;
    bool mShakeReady = false;
};
