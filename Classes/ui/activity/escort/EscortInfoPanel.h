// What the road tells of an escort that was tapped, with the button to rob it. The panel knows the escort only by its
// owner, since a tick or a message may take it off the road at any time.
#pragma once

#include "engine/layout/Bindings.h"
#include "engine/widget/MenuItem.h"
#include "server/Common/X_GUID.h"
#include "ui/activity/escort/EnvoyCard.h"

class QuJingPlayerData;

class EscortInfoPanel {
public:
    void bind(engine::Bindings& layout);

    engine::Node& node() const { return *mNodeshiZheXinxi; }
    // Fills the panel for the escort; its buttons then act on it.
    void open(const QuJingPlayerData& escort, bool isOwn);
    // While covered, the panel's buttons take no touch.
    void cover(bool covered);
    // Null before the panel was first filled, and once its escort has left the road.
    const QuJingPlayerData* escort() const;

private:
    engine::RefPtr<engine::Node> mNodeshiZheXinxi;
    EnvoyCard mCard;
    engine::RefPtr<engine::SystemLabel> mShiZheLevel;
    engine::RefPtr<engine::SystemLabel> mShiZheZhuRen;
    engine::RefPtr<engine::SystemLabel> mShiZheTime;
    engine::RefPtr<engine::SystemLabel> mShiZheJiangLi;
    engine::RefPtr<engine::SystemLabel> mShiZheLJNum;
    engine::RefPtr<engine::SystemLabel> mShiZheLJGet;
    engine::RefPtr<engine::MenuItem> mShiZheLJBtn;

    X_GUID mOwner;
};
