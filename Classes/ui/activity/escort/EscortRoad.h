// The envoys under way, each climbing its lane as its time runs out. An envoy keeps its button from one refresh to the
// next, so that a finger resting on it is not shaken off.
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
    struct Traveller {
        X_GUID owner;
        int envoyId = -1;
        engine::RefPtr<engine::Node> button;
    };

    void replaceButton(Traveller& traveller, const QuJingPlayerData& escort);
    engine::Point placeOf(std::size_t slot, const QuJingPlayerData& escort) const;

    engine::RefPtr<engine::Node> mRoad;
    std::function<void(X_GUID)> mOnTap;
    std::vector<Traveller> mTravellers;
    engine::RefPtr<engine::Node> mOwnFlag;
    bool mShowsLowestEnvoys = true;
};
