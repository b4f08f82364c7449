// One level: its row of CopyScene.tab, and what the server says of the player's progress in it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Handle.h"
#include "core/table/Row.h"
#include "data/item/ItemInfo.h"
#include "server/Common/GameDefine.h"

class CopyScene : public Tracked {
public:
    static constexpr int kAllStars = 5;

    struct Award {
        int tableId = -1;
        int count = 0;
    };

    struct AwardItem : ItemInfo {
        int count = 0;
    };

    explicit CopyScene(Row row) : mRow(row) {}

    int getId() const { return mRow.key(); }
    std::string getName() const;
    std::string getInfo() const;
    int getActionCost() const;
    int getMaxChallengeNum() const;
    int getRecommendLevel() const;
    int getEXP() const;
    int getHeroExp() const;
    int getRewardMoney() const;
    int getMonster() const;
    std::string getIcon() const;
    std::string getDropInfo() const;
    std::string getImg() const;
    int getRefreshCost() const;
    // The table ids of what its monsters may drop.
    std::vector<int> GetDropItems() const;

    void setProgress(LevelStatus status, int stars, int challenges);
    LevelStatus getStatus() const { return mStatus; }
    bool isReachable() const { return mStatus == LevelStatus::Reached || mStatus == LevelStatus::JustFought; }
    int getStar() const { return mStars; }
    int getChallengeNum() const { return mChallenges; }

    // What the last fight brought. Awards without an item are left out.
    void setRewards(int first, int second, std::vector<Award> awards);
    int getFirstReward() const { return mFirstReward; }
    int getSecondReward() const { return mSecondReward; }
    int getAwardNum() const { return static_cast<int>(mAwards.size()); }
    // Nothing for an index out of range or an unknown item.
    std::optional<AwardItem> GetAwardItem(int index) const;

private:
    Row mRow;
    LevelStatus mStatus = LevelStatus::Locked;
    int mStars = 0;
    int mChallenges = 0;
    int mFirstReward = 0;
    int mSecondReward = 0;
    std::vector<Award> mAwards;
};
