// The wood raid page's view of the player's own wood: its values, its countdowns and the defenders to drag about.
#pragma once

#include "engine/layout/Bindings.h"
#include "engine/scene/Layer.h"
#include "ui/base/WoodValue.h"
#include "ui/element/TeamBoard.h"

class OwnWoodPanel {
public:
    void bind(engine::Bindings& layout, std::function<void()> onEmptyPlace);
    engine::Layer& layer() const { return *mLayerPVP; }

    void UpdateSelfWoodData();
    void updateCountdowns();

private:
    void updateValues();

    engine::RefPtr<engine::Layer> mLayerPVP;
    TeamBoard mDefenders;
    WoodValue mPVPLevel;
    WoodValue mPVPHP;
    WoodValue mPVPDef;
    WoodValue mPVPCre;
    WoodValue mPVPTotal;
    WoodValue mPVPCd;
    WoodValue mPVPProtectedCd;
    WoodValue mButtonLevelupLabel;
    engine::RefPtr<engine::Sprite> mButtonLevelupSprite;
};
