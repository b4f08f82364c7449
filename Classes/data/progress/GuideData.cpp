/*
 * Moves the tutorial through the rows of the Guide table. Initial() notes where the groups begin,
 * SetTipGroup() jumps to such a beginning, and HandleTip() goes on by step number. Both end in an
 * event that carries the screen's name. Initial() has to come first, as an empty map starts no
 * group.
 */
#include "data/progress/GuideData.h"

#include <limits>

#include "core/EventSystem.h"
#include "core/Tables.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "data/DataPool.h"
#include "data/object/ObjectManager.h"
#include "data/object/PlayerData.h"
#include "net/SendLogicPacket.h"

namespace {

constexpr int kLastGuidedLevel = 1;

bool playerNeedsGuidance() {
    if (!DataPool::GetSingleton()) return true;
    return objectManager().getSelf() && playerData().GetLevel() <= kLastGuidedLevel;
}

// Steps that open a hero's screen are passed over when that screen is still open.
GuideStep stepAfter(GuideStep step, bool wasCurrent) {
    // ConfirmEquipment advances by two when completed as the current step but by one when named by
    // the caller; for OpenHeroToUpgrade it is the reverse.
    const GuideStep beforeUpgrade = wasCurrent ? GuideStep::ConfirmEquipment : GuideStep::OpenHeroToUpgrade;
    const bool skipsOne = step == beforeUpgrade || step == GuideStep::LeaveHeroUpgrade;
    return static_cast<GuideStep>(static_cast<int>(step) + (skipsOne ? 2 : 1));
}

}  // namespace

void GuideData::Initial() {
    *this = {};
    for (const Row step : rowsOf(TableId::Guide)) {
        // try_emplace keeps the first row met for a group, so its later rows do not move the
        // start.
        mFirstSteps.try_emplace(step.integer(Guide::Group), static_cast<GuideStep>(step.key()));
    }
}

Row GuideData::getTableData(GuideStep step) {
    return findRow(TableId::Guide, step);
}

void GuideData::SetTipGroup(int completedGroup) {
    // The largest int is refused because adding 1 to it below would overflow.
    if (!playerNeedsGuidance() || completedGroup == std::numeric_limits<int>::max()) return;
    mLastStep = GuideStep::None;

    const auto first = mFirstSteps.find(completedGroup + 1);
    if (first == mFirstSteps.end()) return;
    mCurrentStep = first->second;
    announce(getTableData(mCurrentStep));
}

void GuideData::HandleTip(GuideStep step) {
    const bool wasCurrent = step == GuideStep::None;
    mLastStep = wasCurrent ? mCurrentStep : step;
    const GuideStep nextStep = stepAfter(mLastStep, wasCurrent);
    const Row handled = getTableData(mLastStep);
    const Row next = getTableData(nextStep);
    mCurrentStep = next ? nextStep : GuideStep::None;

    // A Report value of -1 keeps the step from the server; otherwise the group of the handled step
    // is sent, not that of the next.
    if (handled && handled.integer(Guide::Report) != -1) SendLogicPacket::ClickGuideTip(handled.integer(Guide::Group));
    announce(next);
}

void GuideData::announce(Row step) {
    if (step) pushEvent(GAME_EVNET_GUIDE_SHOW, {step.text(Guide::Screen)});
}
