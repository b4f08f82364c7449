/*
 * Builds a chapter's levels from the id list in its table row and finds them by id or by progress.
 * The chapter owns its levels, so pointers handed out end with it.
 */
#include "data/progress/CopySceneGroup.h"

#include <algorithm>

#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"

CopySceneGroup::CopySceneGroup(Row row) : mRow(row) {
    for (const int levelId : UtilTools::ConvertStringToIntVector(row.text(CopySceneGroupColumn::Scenes))) {
        // An id without a level row is skipped; the others keep the order of the list.
        if (const Row level = findRow(TableId::CopyScene, levelId))
            mLevels.push_back(std::make_unique<CopyScene>(level));
    }
}

std::string CopySceneGroup::getName() const {
    return mRow.text(CopySceneGroupColumn::Name);
}

std::string CopySceneGroup::getInfo() const {
    return mRow.text(CopySceneGroupColumn::Info);
}

CopyScene* CopySceneGroup::getCopySceneById(int levelId) const {
    const auto found = std::ranges::find(mLevels, levelId, &CopyScene::getId);
    return found == mLevels.end() ? nullptr : found->get();
}

CopyScene* CopySceneGroup::getMaxEnable() const {
    // Searches from the back: Reached, JustFought, Locked gives the second level.
    const auto found = std::ranges::find_if(mLevels.rbegin(), mLevels.rend(), &CopyScene::isReachable);
    return found == mLevels.rend() ? nullptr : found->get();
}
