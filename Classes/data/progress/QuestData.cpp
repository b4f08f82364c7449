/*
 * Keeps the player's tasks, pairing the server's record with its table row. An update finds or
 * appends the task, then binds the record to it, and drops the task again if the table has no row.
 * Appending ignores the sort order, so sortData() has to run after new tasks arrive.
 */
#include "data/progress/QuestData.h"

#include <algorithm>

#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"

namespace {

// Lower ranks are listed first.
int rankOf(MissionState state) {
    switch (state) {
        case MissionState::Completed: return 0;
        case MissionState::InProgress: return 1;
        case MissionState::Claimed: return 2;
        default: return 3;
    }
}

}  // namespace

bool Quest::setServerData(const MissionData* record) {
    if (!record) return false;
    mRecord = *record;
    // The record is stored before the lookup, so a task that fails here already carries the new
    // id.
    mRow = findRow(TableId::Mission, record->id);
    return static_cast<bool>(mRow);
}

int Quest::getNum() const {
    return mRow.integer(Mission::Count);
}

int Quest::getCopySceneId() const {
    return mRow.integer(Mission::CopyScene);
}

std::string Quest::getDesc() const {
    return mRow.text(Mission::Description);
}

std::string Quest::getIcon() const {
    return mRow.text(Mission::Icon);
}

int Quest::getAwardgold() const {
    return mRow.integer(Mission::Coins);
}

int Quest::getAwardAction() const {
    return mRow.integer(Mission::ActionPoints);
}

Quest::DropItems Quest::GetDropItems() const {
    return {.ids = UtilTools::ConvertStringToIntVector(mRow.text(Mission::Items)),
            .counts = UtilTools::ConvertStringToIntVector(mRow.text(Mission::ItemCounts))};
}

void QuestData::Release() {
    accepted = false;
    mQuests.clear();
}

void QuestData::setServerData(const MissionData* record) {
    if (!record) return;
    Quest* quest = getQuestbyId(record->id);
    if (quest->setServerData(record)) return;
    // Removes a task just added above as well as an older one, and any pointer to it ends here.
    std::erase_if(mQuests, [&](const auto& listed) { return listed.get() == quest; });
}

void QuestData::sortData() {
    // Sorting moves the owning pointers, not the tasks, so a Quest* stays valid.
    std::ranges::sort(mQuests, [](const auto& a, const auto& b) { return __dataSort1(*a, *b); });
}

Quest* QuestData::getQuestbyId(int id) {
    const auto found = std::ranges::find(mQuests, id, &Quest::getId);
    // The id is not written into the new task; that happens when a record is bound to it.
    return (found != mQuests.end() ? *found : mQuests.emplace_back(std::make_unique<Quest>())).get();
}

bool QuestData::__dataSort1(const Quest& a, const Quest& b) {
    const int rankA = rankOf(a.getState());
    const int rankB = rankOf(b.getState());
    // Equal ranks put the higher id first: completed 3 and 7 with claimed 9 give 7, 3, 9.
    return rankA != rankB ? rankA < rankB : a.getId() > b.getId();
}
