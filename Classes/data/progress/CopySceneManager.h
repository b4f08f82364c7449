// All chapters and levels, and what the level list has selected.
#pragma once

#include <memory>
#include <vector>

#include "data/progress/CopySceneGroup.h"

class CopySceneManager {
public:
    // Both null when there is no such level.
    struct Place {
        CopyScene* level = nullptr;
        CopySceneGroup* chapter = nullptr;
    };

    void Initial();

    std::vector<CopySceneGroup*> getCopySceneGroups() const { return pointersTo(mChapters); }
    CopySceneGroup* getCopySceneGroupById(int chapterId) const;
    Place findCopySceneByID(int levelId) const;

    // Returns the level; null, with nothing changed, when the chapter does not hold it.
    CopyScene* SetCopyScene(CopySceneGroup* chapter, int levelId, LevelStatus status, int stars, int challenges);
    // Opens every chapter up to this one, which becomes the furthest.
    void setPlayerEnableMaxGroup(int chapterId);
    // In the furthest chapter this also chooses the last level that can be reached.
    void chooseChapter(CopySceneGroup* chapter);

    Handle<CopySceneGroup> chosenChapter;
    Handle<CopyScene> chosenLevel;
    Handle<CopySceneGroup> furthestChapter;
    // The level whose stars and awards the fight result shows.
    Handle<CopyScene> resultLevel;
    // The level that the next fight is in; -1 for none.
    int fightLevelId = -1;
    // Whether the next list of levels from the server chooses its chapter.
    bool follow = true;

private:
    std::vector<std::unique_ptr<CopySceneGroup>> mChapters;
};
