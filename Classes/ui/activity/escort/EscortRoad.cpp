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
    mRoad->removeAllChildren();
    for (std::size_t slot = 0; slot < escorts.size(); ++slot) {
        if (const QuJingPlayerData* escort = escorts[slot]) addEnvoy(slot, *escort, escort == own);
    }
}

void EscortRoad::addEnvoy(std::size_t slot, const QuJingPlayerData& escort, bool isOwn) {
    const Row envoy = QuJingData::getTableDataById(escort.envoyId);
    auto* button = TouchButtonEx::create(hasPicture(envoy) ? envoy.text(QuJing::RoadPicture) : kUnknownEnvoyPicture,
                                         [onTap = mOnTap, owner = escort.owner] { onTap(owner); });
    const Point place = placeOf(slot, escort);
    const bool visible = mShowsLowestEnvoys || escort.envoyId != kLowestEnvoy;
    button->setPosition(place);
    button->setVisible(visible);
    mRoad->addChild(button);
    if (isOwn) {
        addPicture(mRoad, "n_qj_selfflag.png", place + Point{kReach, -kReach}, {.anchor = anchor::kBottomRight})
            ->setVisible(visible);
    }
}

Point EscortRoad::placeOf(std::size_t slot, const QuJingPlayerData& escort) const {
    const auto lanes = static_cast<std::size_t>(std::max((winSize().width - kMargin) / kLaneWidth, 1.0f));
    return {kLaneWidth * static_cast<float>(slot % lanes) + kMargin + kReach,
            (mRoad->height() - kReach) * (1 - escort.getPerCent()) + kReach};
}
