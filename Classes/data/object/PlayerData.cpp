/*
 * Applies reported values to a player, with limits where needed, and sets off what follows from
 * them: a pending level-up, the creation of team heroes, a request for a chapter's levels.
 */
#include "data/object/PlayerData.h"

#include <algorithm>
#include <utility>

#include "core/Tables.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "data/Countdown.h"
#include "data/DataPool.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectManager.h"
#include "data/progress/CopySceneManager.h"
#include "net/SendLogicPacket.h"

void PlayerData::setName(std::string_view name) {
    mName = utf8Prefix(name, RoleName::kWidth - 1);
}

void PlayerData::SetLevel(std::int16_t level) {
    // Tested before the flag is set, so the first level only gives a starting point. Level 12 at
    // first announces nothing; 13 after it does.
    if (bFlag) levelUpPending = true;
    mLevel = level;
    bFlag = true;
}

int PlayerData::GetMaxExpWithLevel(int level) const {
    // The lower bound of 1 lets callers divide by the result.
    return std::max(findRow(TableId::HumanLevel, level == -1 ? mLevel : level).integer(HumanLevel::Exp), 1);
}

int PlayerData::GetFightHeroCount() const {
    return static_cast<int>(livingIn(mFightHeroes).size());
}

void PlayerData::SetFightHero(const TeamGuids& team) {
    mFightHeroes = objectManager().createTeam(team);
}

void PlayerData::SetMaxCopySceneGroupID(int chapterId) {
    // Stores the chapter and tests the former one in a single step. Going from -1 to 3 asks for
    // the levels of chapter 3; going from 3 to 4 asks for nothing.
    const bool first = std::exchange(mMaxChapter, chapterId) == -1;
    if (first) SendLogicPacket::askSceneList(chapterId, true);
    copySceneManager().setPlayerEnableMaxGroup(chapterId);
}

int PlayerData::GetSacrificeAward(int index) const {
    return index >= 0 && index < kSacrificeAwards ? mSacrificeAwards[index] : -1;
}

bool PlayerData::SetSacrificeAward(int index, int value) {
    if (index < 0 || index >= kSacrificeAwards) return false;
    mSacrificeAwards[index] = value;
    return true;
}

void PlayerData::SetRefreshCountdown(int milliseconds) {
    mRefreshCountdown = std::max(milliseconds, 0);
}

void PlayerData::Tick(unsigned elapsed) {
    countDown(mRefreshCountdown, elapsed);
}
