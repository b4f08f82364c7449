/*
 * Holds the achievements that have been reported and joins them to groups by their kind. Initial
 * must run first: it reads the groups from the table and drops any achievements already added.
 * AddData then creates or updates one achievement per record, and the group queries filter and
 * sort afresh on each call, so they need no earlier Sort.
 */
#include "data/progress/AchievementData.h"

#include <algorithm>
#include <utility>

#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/table/CellValues.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "server/Common/Packets/Activity/ActivityPackets.h"

namespace {

constexpr int kUnknownTarget = 100;

}  // namespace

bool Achieve::setId(int id) {
    mId = id;
    mRow = findRow(TableId::Achieve, id);
    return static_cast<bool>(mRow);
}

void Achieve::setProgress(AchievementState state, int value) {
    mState = state;
    mValue = value;
}

int Achieve::getAllTimes() const {
    if (!mRow) return kUnknownTarget;
    switch (static_cast<AchieveRule>(mRow.integer(AchieveColumn::Rule))) {
        // These are met once or not at all, so the target is 1 whatever the row's target columns
        // hold.
        case AchieveRule::WinLevel:
        case AchieveRule::OwnHero: return 1;
        // The number to reach stands in the second target column here: with targets 5 and 3, the
        // result is 3.
        case AchieveRule::HeroesOfQuality:
        case AchieveRule::HeroesOfLevel: return mRow.integer(AchieveColumn::Target2);
        default: return mRow.integer(AchieveColumn::Target1);
    }
}

int Achieve::getKind() const {
    return mRow.integer(AchieveColumn::Kind);
}

std::string Achieve::getName() const {
    return mRow.text(AchieveColumn::Name);
}

std::string Achieve::getIcon() const {
    return mRow.text(AchieveColumn::Icon);
}

std::string Achieve::getDesc() const {
    const std::string& description = mRow.text(AchieveColumn::Description);
    // The table's mark for an empty cell must not show up as text.
    return description == kNoValue ? "" : description;
}

std::vector<int> Achieve::getItemId() const {
    return UtilTools::ConvertStringToIntVector(mRow.text(AchieveColumn::Items));
}

std::vector<int> Achieve::getItemNum() const {
    return UtilTools::ConvertStringToIntVector(mRow.text(AchieveColumn::ItemCounts));
}

void AchievementData::Initial() {
    Reset();
    // Reset keeps the groups, so they are cleared here; otherwise groups from an earlier load
    // could linger.
    mGroups.clear();
    for (const Row group : rowsOf(TableId::AchieveGroup)) {
        mGroups[group.key()] = UtilTools::ConvertStringToIntVector(group.text(AchieveGroup::Kinds));
    }
}

void AchievementData::Reset() {
    mAchieves.clear();
}

void AchievementData::AddData(const AchieveData* record) {
    if (!record) return;
    Achieve* achieve = getData(record->id);
    // A known achievement is updated in place, which keeps ids unique and pointers to it valid.
    if (!achieve) {
        auto created = std::make_unique<Achieve>();
        // The id is tried before the achievement joins the list, so an unknown one leaves no
        // trace.
        if (!created->setId(record->id)) return;
        achieve = mAchieves.emplace_back(std::move(created)).get();
    }
    achieve->setProgress(record->state, record->progress);
}

void AchievementData::Sort() {
    // The projection hands the comparator plain pointers. Only the owning pointers move, so an
    // Achieve* obtained earlier stays valid.
    std::ranges::sort(mAchieves, __dataSort1, [](const auto& achieve) { return achieve.get(); });
}

Achieve* AchievementData::getData(int id) const {
    const auto found = std::ranges::find(mAchieves, id, &Achieve::getId);
    return found == mAchieves.end() ? nullptr : found->get();
}

bool AchievementData::HasAchievementDone() const {
    // Goes by group, so a claimable achievement whose kind no group collects does not count.
    return std::ranges::any_of(mGroups, [this](const auto& group) { return getAchievesGroupDoneNum(group.first) > 0; });
}

std::vector<int> AchievementData::getAchievesGroupIds() const {
    std::vector<int> ids;
    for (const auto& [id, kinds] : mGroups) ids.push_back(id);
    return ids;
}

Row AchievementData::getAchievesGroupTbaleData(int group) {
    return findRow(TableId::AchieveGroup, group);
}

std::vector<Achieve*> AchievementData::getAchievesWithGroup(int group) const {
    const auto found = mGroups.find(group);
    if (found == mGroups.end()) return {};
    const std::vector<int>& kinds = found->second;

    std::vector<Achieve*> achieves = getAchieves();
    // Filters a copy of the pointers; the stored list keeps its order. A kind listed by two groups
    // appears in both.
    std::erase_if(achieves, [&](const Achieve* achieve) { return std::ranges::count(kinds, achieve->getKind()) == 0; });
    std::ranges::sort(achieves, __dataSort1);
    return achieves;
}

int AchievementData::getAchievesGroupAllNum(int group) const {
    return static_cast<int>(getAchievesWithGroup(group).size());
}

int AchievementData::getAchievesGroupDoneNum(int group) const {
    return static_cast<int>(std::ranges::count_if(getAchievesWithGroup(group), &Achieve::isFinished));
}

bool AchievementData::__dataSort1(const Achieve* a, const Achieve* b) {
    // States compare by their enum value, highest first. Within one state the lower id leads, 3
    // before 7, and as ids are unique the order is fully determined.
    return a->getState() != b->getState() ? a->getState() > b->getState() : a->getId() < b->getId();
}
