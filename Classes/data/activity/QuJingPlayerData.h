// One escort on the road.
#pragma once

#include <string>

#include "core/Handle.h"
#include "server/Common/X_GUID.h"

struct QuJingPackData;

class QuJingPlayerData : public Tracked {
public:
    explicit QuJingPlayerData(const QuJingPackData& record) { setData(record); }

    void setData(const QuJingPackData& record);
    void Tick(unsigned elapsed);

    // The share of the envoy's full time that is still to run; 1 when that time is not known.
    float getPerCent() const;

    X_GUID owner;
    std::string ownerName;
    // In milliseconds.
    int countdown = 0;
    int level = 0;
    int envoyId = -1;
    int timesRobbed = 0;
    // What robbing it would bring, and what its arrival brings its owner.
    int robExp = 0;
    int robWood = 0;
    int awardExp = 0;
    int awardWood = 0;
};
