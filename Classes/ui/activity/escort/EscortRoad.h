// The envoys under way, each climbing its lane as its time runs out. The road is built anew at every refresh.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "server/Common/X_GUID.h"

class QuJingPlayerData;

class EscortRoad {
public:
    // The handler gets the owner of the escort that was tapped.
    void attach(engine::Node* road, std::function<void(X_GUID)> onTap);
    // The escorts by slot, with null for an empty one.
    void show(const std::vector<QuJingPlayerData*>& escorts, const QuJingPlayerData* own);
    // Takes effect at the next show().
    void toggleLowestEnvoys() { mShowsLowestEnvoys = !mShowsLowestEnvoys; }

private:
    void addEnvoy(std::size_t slot, const QuJingPlayerData& escort, bool isOwn);
    engine::Point placeOf(std::size_t slot, const QuJingPlayerData& escort) const;

    engine::RefPtr<engine::Node> mRoad;
    std::function<void(X_GUID)> mOnTap;
    bool mShowsLowestEnvoys = true;
};
