// One chapter: its row of CopySceneGroup.tab and its levels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/progress/CopyScene.h"

class CopySceneGroup : public Tracked {
public:
    explicit CopySceneGroup(Row row);

    int getId() const { return mRow.key(); }
    std::string getName() const;
    std::string getInfo() const;

    std::vector<CopyScene*> getCopyScenes() const { return pointersTo(mLevels); }
    CopyScene* getCopySceneById(int levelId) const;
    // The last level that the player can reach, if any.
    CopyScene* getMaxEnable() const;

    // The server has reported its levels.
    bool listReceived = false;
    bool enabled = false;

private:
    Row mRow;
    std::vector<std::unique_ptr<CopyScene>> mLevels;
};
