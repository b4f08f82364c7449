// Drives the tutorial: starts the group of steps that the server names, and announces each step to its screen.
#pragma once

#include <map>

#include "core/table/Row.h"
#include "data/GuideStep.h"

class GuideData {
public:
    void Initial();

    static Row getTableData(GuideStep step);

    // Starts the group after the one completed, unless the player is past level 1.
    void SetTipGroup(int completedGroup);
    // Completes a step, the current one by default, and announces the next.
    void HandleTip(GuideStep step = GuideStep::None);

    // The step to show.
    GuideStep currentStep() const { return mCurrentStep; }
    GuideStep lastStep() const { return mLastStep; }

private:
    static void announce(Row step);

    GuideStep mCurrentStep = GuideStep::None;
    GuideStep mLastStep = GuideStep::None;
    std::map<int, GuideStep> mFirstSteps;
};
