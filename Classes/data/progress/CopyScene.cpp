/*
 * Answers questions about one level from two sources. Texts and numbers are read from its table
 * row at call time, while progress and fight results sit in members that the two setters
 * overwrite. Drops follow a chain of rows, from the level to its monster to a drop box, and awards
 * are resolved to items through ObjectManager when asked for.
 */
#include "data/progress/CopyScene.h"

#include <algorithm>
#include <utility>

#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "data/object/ObjectManager.h"

std::string CopyScene::getName() const {
    return mRow.text(CopySceneColumn::Name);
}

std::string CopyScene::getInfo() const {
    return mRow.text(CopySceneColumn::Info);
}

int CopyScene::getActionCost() const {
    return mRow.integer(CopySceneColumn::ActionCost);
}

int CopyScene::getMaxChallengeNum() const {
    return mRow.integer(CopySceneColumn::MaxChallenges);
}

int CopyScene::getRecommendLevel() const {
    return mRow.integer(CopySceneColumn::RecommendLevel);
}

int CopyScene::getEXP() const {
    return mRow.integer(CopySceneColumn::Exp);
}

int CopyScene::getHeroExp() const {
    return mRow.integer(CopySceneColumn::HeroExp);
}

int CopyScene::getRewardMoney() const {
    return mRow.integer(CopySceneColumn::Money);
}

int CopyScene::getMonster() const {
    return mRow.integer(CopySceneColumn::Monster);
}

std::string CopyScene::getIcon() const {
    return mRow.text(CopySceneColumn::Icon);
}

std::string CopyScene::getDropInfo() const {
    return mRow.text(CopySceneColumn::DropInfo);
}

std::string CopyScene::getImg() const {
    return mRow.text(CopySceneColumn::Background);
}

int CopyScene::getRefreshCost() const {
    // A negative entry in the table, such as -1, reads as a cost of 0.
    return std::max(mRow.integer(CopySceneColumn::RefreshCost), 0);
}

std::vector<int> CopyScene::GetDropItems() const {
    const Row monsters = findRow(TableId::Monster, getMonster());
    // Without a monster row there is no drop box id to follow.
    if (!monsters) return {};
    const Row box = findRow(TableId::DropBox, monsters.integer(Monster::DropBox));
    return UtilTools::ConvertStringToIntVector(box.text(DropBox::Items));
}

void CopyScene::setProgress(LevelStatus status, int stars, int challenges) {
    mStatus = status;
    mStars = stars;
    mChallenges = challenges;
}

void CopyScene::setRewards(int first, int second, std::vector<Award> awards) {
    mFirstReward = first;
    mSecondReward = second;
    mAwards = std::move(awards);
    // Award counts and indexes refer to what is left here: ids 5, -1, 7 leave two awards, and
    // index 1 is then 7.
    std::erase_if(mAwards, [](const Award& award) { return award.tableId < 0; });
}

std::optional<CopyScene::AwardItem> CopyScene::GetAwardItem(int index) const {
    if (index < 0 || index >= getAwardNum()) return std::nullopt;
    const std::optional<ItemInfo> info = ObjectManager::getItemInfoById(mAwards[index].tableId);
    // An unknown item still counts in getAwardNum(), so a loop up to that number must expect gaps.
    if (!info) return std::nullopt;
    return AwardItem{*info, mAwards[index].count};
}
