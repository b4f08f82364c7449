/*
 * Owns the chapters and answers lookups by walking them in table order. Initial() must run first,
 * since lookups before it find nothing. Selections are handles beside the list, not part of it.
 */
#include "data/progress/CopySceneManager.h"

#include <algorithm>

#include "core/Tables.h"
#include "core/table/TableId.h"

// Destroys the old chapters and levels, so raw pointers to them must not be kept across this call.
void CopySceneManager::Initial() {
    *this = {};
    for (const Row row : rowsOf(TableId::CopySceneGroup)) mChapters.push_back(std::make_unique<CopySceneGroup>(row));
}

CopySceneGroup* CopySceneManager::getCopySceneGroupById(int chapterId) const {
    const auto found = std::ranges::find(mChapters, chapterId, &CopySceneGroup::getId);
    return found == mChapters.end() ? nullptr : found->get();
}

CopySceneManager::Place CopySceneManager::findCopySceneByID(int levelId) const {
    for (const auto& chapter : mChapters) {
        if (CopyScene* level = chapter->getCopySceneById(levelId)) return {level, chapter.get()};
    }
    return {};
}

CopyScene* CopySceneManager::SetCopyScene(CopySceneGroup* chapter, int levelId, LevelStatus status, int stars,
                                          int challenges) {
    CopyScene* level = chapter ? chapter->getCopySceneById(levelId) : nullptr;
    if (level) level->setProgress(status, stars, challenges);
    return level;
}

void CopySceneManager::setPlayerEnableMaxGroup(int chapterId) {
    for (const auto& chapter : mChapters) {
        // Chapters are opened here but not closed: 3 after 5 leaves 4 and 5 enabled.
        if (chapter->getId() <= chapterId) chapter->enabled = true;
    }
    furthestChapter = getCopySceneGroupById(chapterId);
}

void CopySceneManager::chooseChapter(CopySceneGroup* chapter) {
    chosenChapter = chapter;
    // The null test matters because a null chapter would equal an unset furthestChapter.
    if (chapter && chapter == furthestChapter) chosenLevel = chapter->getMaxEnable();
}
