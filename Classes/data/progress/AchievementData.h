// The player's achievements, sorted into the groups of AchieveGroup.tab.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Handle.h"
#include "core/table/Row.h"
#include "server/Common/GameDefine.h"

struct AchieveData;

class Achieve : public Tracked {
public:
    // Whether the table has such an achievement.
    bool setId(int id);
    void setProgress(AchievementState state, int value);

    int getId() const { return mId; }
    AchievementState getState() const { return mState; }
    // Completed, with its award still to be taken.
    bool isFinished() const { return mState == AchievementState::Claimable; }
    // The progress, which ends at getAllTimes().
    int getValue() const { return mValue; }
    int getAllTimes() const;

    int getKind() const;
    std::string getName() const;
    std::string getIcon() const;
    std::string getDesc() const;
    // The award: item ids, and their counts.
    std::vector<int> getItemId() const;
    std::vector<int> getItemNum() const;

private:
    int mId = -1;
    AchievementState mState = AchievementState::UnderWay;
    int mValue = 0;
    Row mRow;
};

class AchievementData {
public:
    void Initial();
    // Forgets the achievements; the groups stay.
    void Reset();
    // An achievement that the table lacks is left out.
    void AddData(const AchieveData* record);
    void Sort();

    Achieve* getData(int id) const;
    std::vector<Achieve*> getAchieves() const { return pointersTo(mAchieves); }
    bool HasAchievementDone() const;

    int getAchievesLayerNum() const { return static_cast<int>(mGroups.size()); }
    // In ascending order.
    std::vector<int> getAchievesGroupIds() const;
    static Row getAchievesGroupTbaleData(int group);

    // Higher states first, then by id. An unknown group is empty.
    std::vector<Achieve*> getAchievesWithGroup(int group) const;
    int getAchievesGroupAllNum(int group) const;
    bool getAchievesGroupisNull(int group) const { return getAchievesGroupAllNum(group) == 0; }
    int getAchievesGroupDoneNum(int group) const;

private:
    static bool __dataSort1(const Achieve* a, const Achieve* b);

    std::vector<std::unique_ptr<Achieve>> mAchieves;
    // The kinds of achievement that each group collects.
    std::map<int, std::vector<int>> mGroups;
};
