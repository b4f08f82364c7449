// The part of an information panel that introduces an envoy: its picture, quality and name. The road and the envoy
// choice both include its layout, EnvoyCard.ccbi.
#pragma once

#include <string_view>

#include "core/TextFormat.h"
#include "core/table/Row.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/Bindings.h"

// The envoys are the rows of QuJing.tab.
inline constexpr int kLowestEnvoy = 1;
inline constexpr int kTopEnvoy = 5;
// Stands in for an envoy that has no picture.
inline constexpr std::string_view kUnknownEnvoyPicture = "qj_xjl.png";

bool hasPicture(Row envoy);
// A pack may hold an envoy's level and name as texts or as numbers, with placeholders to match.
FormatArgument storedCell(Row envoy, TableIndex column);

class EnvoyCard {
public:
    void bind(engine::Bindings& layout);
    // A missing row empties the name and leaves the pictures.
    void show(Row envoy);

private:
    engine::RefPtr<engine::Sprite> mShiZheSprite;
    engine::RefPtr<engine::Sprite> mShiZheColor;
    engine::RefPtr<engine::SystemLabel> mShiZheName;
};
