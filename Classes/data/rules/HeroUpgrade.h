// What it takes to evolve a hero to the next quality, and what a hero is advised to wear.
#pragma once

#include <array>
#include <optional>

#include "core/table/Columns.h"
#include "data/rules/TemporaryItems.h"
#include "data/rules/stMaterialItem.h"

class ObjectHero;

class HeroUpgrade {
public:
    struct Info {
        int maxBearPoints = 0;
        int bearPointsGained = 0;
    };

    // Line by line, null where a place is empty.
    using Recommendation = std::array<Item*, kRecommendLineCount * kRecommendEquipCount>;

    HeroUpgrade() = delete;

    static int getUpgradeNeedBearPoint(const ObjectHero* hero);
    static Info getUpgradeInfo(const ObjectHero* hero);
    static std::optional<stMaterialItem> getUpgradeItem(const ObjectHero* hero);
    static Recommendation getRecommendItem(const ObjectHero* hero);

    static void Release();

private:
    static inline TemporaryItems m_Items;
};
