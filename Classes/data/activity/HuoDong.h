// One daily activity: a cheese meal, a tower or creep level, or the goddess shake.
#pragma once

#include <string>

#include "core/Handle.h"
#include "core/table/Row.h"
#include "server/Common/GameDefine.h"

// Also the pages of the activities hub, in the order of its strip.
enum class EM_HUODONG_TYPE { None = -1, Cheese, Tower, Creep, Altar, BearPoints, Escort, BloodBattle, Shake };

// As the hub shows it.
enum class HuoDongState { Unknown = -1, NotStarted, Open, Over, UsedUp, Closed };

class HuoDong : public Tracked {
public:
    HuoDong(int id, ActivityState serverState, int count) : mId(id), mServerState(serverState), mCount(count) {}
    void setServerState(ActivityState serverState, int count);

    int getId() const { return mId; }
    EM_HUODONG_TYPE GetType() const;
    bool isMeal() const;
    // Taking part is a fight in a level of its own.
    bool isLevel() const;

    HuoDongState getState() const;
    // Within its hours, whether or not it is used up.
    bool isRunning() const;
    // The times it was done today.
    int getNum() const { return mCount; }

    std::string getName() const;
    std::string getWeek() const;
    // Its hours, as hh:mm, and its length in minutes.
    std::string getTime() const;
    std::string getEndTime() const;
    int getcontinueTime() const;

    int getLevelNeed() const;
    // The action points that a meal gives.
    int getAddAction() const;
    // -1 for an activity that is not a level.
    int getCopySceneId() const;
    int getCopySceneNeedAction() const;

private:
    Row row() const;

    int mId;
    ActivityState mServerState;
    int mCount;
};
