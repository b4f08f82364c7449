// The wood raid page's view of someone else's wood, whether it is to be robbed or attacked in revenge.
#pragma once

#include <string_view>

#include "engine/layout/Bindings.h"
#include "engine/scene/Layer.h"
#include "ui/base/WoodValue.h"
#include "ui/element/TeamBoard.h"

class TargetWoodPanel {
public:
    // The members are named after the purpose: "Rob" gives mLayerRob, mRobHP, mRobPos1 and so on.
    void bind(engine::Bindings& layout, std::string_view purpose);
    engine::Layer& layer() const { return *mLayer; }

    void UpdateOtherDefWoodData();

private:
    void updateDefenders();

    engine::RefPtr<engine::Layer> mLayer;
    engine::RefPtr<engine::SystemLabel> mLevel;
    WoodValue mHP;
    WoodValue mDef;
    WoodValue mWood;
    TeamBoard::Places mPlaces;
    engine::RefPtr<engine::Node> mHeads;
};
