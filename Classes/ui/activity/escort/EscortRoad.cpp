/*
 * Places a button on the road for each escort and moves it at every show(). Slots line up with the
 * list passed in, and a button is rebuilt only when its slot changes hands. The handler given to
 * attach() is copied into each button, so attach() has to come before show().
 */
#include "ui/activity/escort/EscortRoad.h"

#include <algorithm>

#include "core/table/Columns.h"
#include "data/activity/QuJingData.h"
#include "engine/scene/Director.h"
#include "framework/Compose.h"
#include "framework/widget/TouchButtonEx.h"
#include "ui/activity/escort/EnvoyCard.h"

using namespace engine;

namespace {

constexpr float kMargin = 6;
constexpr float kLaneWidth = 126;
// From the middle of an envoy to its edge.
constexpr float kReach = 60;

}  // namespace

void EscortRoad::attach(Node* road, std::function<void(X_GUID)> onTap) {
    mRoad = road;
    mOnTap = std::move(onTap);
}

void EscortRoad::show(const std::vector<QuJingPlayerData*>& escorts, const QuJingPlayerData* own) {
    // The flag is made anew each time, so it follows its envoy and is gone when the own escort is
    // absent or hidden.
    discard(mOwnFlag);
    // Never shrinks, so slots that fell off the end are still visited. With five travellers before
    // and three escorts now, slots 3 and 4 lose their buttons.
    mTravellers.resize(std::max(mTravellers.size(), escorts.size()));
    for (std::size_t slot = 0; slot < mTravellers.size(); ++slot) {
        Traveller& traveller = mTravellers[slot];
        const QuJingPlayerData* escort = slot < escorts.size() ? escorts[slot] : nullptr;
        if (!escort) {
            discard(traveller.button);
            continue;
        }
        if (!traveller.button || traveller.owner != escort->owner || traveller.envoyId != escort->envoyId) {
            replaceButton(traveller, *escort);
        }

        const Point place = placeOf(slot, *escort);
        const bool visible = mShowsLowestEnvoys || escort->envoyId != kLowestEnvoy;
        const int layer = static_cast<int>(slot);
        traveller.button->setPosition(place);
        traveller.button->setVisible(visible);
        traveller.button->setZOrder(layer);
        // Compares pointers, so own must point to an element of the same list.
        if (escort == own && visible) {
            mOwnFlag = addPicture(mRoad, "n_qj_selfflag.png", place + Point{kReach, -kReach},
                                  {.anchor = anchor::kBottomRight, .z = layer});
        }
    }
}

// The tap handler copies the owner and not a reference to the escort, whose data may go before the
// button does.
void EscortRoad::replaceButton(Traveller& traveller, const QuJingPlayerData& escort) {
    discard(traveller.button);
    const Row envoy = QuJingData::getTableDataById(escort.envoyId);
    auto* button = TouchButtonEx::create(hasPicture(envoy) ? envoy.text(QuJing::RoadPicture) : kUnknownEnvoyPicture,
                                         [onTap = mOnTap, owner = escort.owner] { onTap(owner); });
    traveller = {escort.owner, escort.envoyId, mRoad->addChild(button)};
}

// A width of 640 gives (640 - 6) / 126, so 5 lanes, and slot 7 lands in lane 2 at x = 252 + 6 + 60
// = 318. At least one lane is kept, or the remainder would divide by zero. On a road 800 high, a
// getPerCent() of 0.5 gives y = 740 * 0.5 + 60 = 430.
Point EscortRoad::placeOf(std::size_t slot, const QuJingPlayerData& escort) const {
    const auto lanes = static_cast<std::size_t>(std::max((winSize().width - kMargin) / kLaneWidth, 1.0f));
    return {kLaneWidth * static_cast<float>(slot % lanes) + kMargin + kReach,
            (mRoad->height() - kReach) * (1 - escort.getPerCent()) + kReach};
}
