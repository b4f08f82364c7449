/*
 * Takes the needs and gains of an evolution from the quality row one above the hero's present
 * quality, and the advised equipment from rows keyed by hero and line. Items come from the shared
 * m_Items. A Recommendation holds them as plain pointers, so it must not outlive Release().
 */
#include "data/rules/HeroUpgrade.h"

#include "core/Tables.h"
#include "core/table/TableId.h"
#include "data/DataPool.h"
#include "data/item/Item.h"
#include "data/item/SelfBagData.h"
#include "data/object/ObjectHero.h"
#include "data/rules/GameHelper.h"

namespace {

constexpr int kRecommendKeysPerHero = 10;

int nextQuality(const ObjectHero& hero) {
    return static_cast<int>(hero.GetQuality()) + 1;
}

Row nextQualityRow(const ObjectHero& hero) {
    return findRow(TableId::HeroQuality, nextQuality(hero));
}

}  // namespace

int HeroUpgrade::getUpgradeNeedBearPoint(const ObjectHero* hero) {
    if (!hero || hero->GetQuality() >= EM_HERO_QUALITY_TYPE::B) return 0;
    return nextQualityRow(*hero).integer(HeroQuality::NeedBearPoint);
}

HeroUpgrade::Info HeroUpgrade::getUpgradeInfo(const ObjectHero* hero) {
    if (!hero || hero->GetQuality() == EM_HERO_QUALITY_TYPE::A) return {};
    const Row next = nextQualityRow(*hero);
    if (!next) return {};
    // The limit is the one after evolving: quality 2 at level 30 reads level 30 for quality 3.
    return {.maxBearPoints = GameHelper::GetMaxBearPoint(hero->GetLevel(), nextQuality(*hero)),
            .bearPointsGained = next.integer(HeroQuality::BearPointGain)};
}

std::optional<stMaterialItem> HeroUpgrade::getUpgradeItem(const ObjectHero* hero) {
    // A null hero gives a null item, so the return below also protects the uses of *hero after it.
    Item* item = hero ? m_Items.get(hero->GetTableData().integer(HeroAttr::EvolveItem)) : nullptr;
    if (!item) return std::nullopt;
    return stMaterialItem{.item = item,
                          .needed = nextQualityRow(*hero).integer(HeroQuality::ItemCount),
                          .owned = bagData().getItemNumByTableId(item->GetTableId())};
}

HeroUpgrade::Recommendation HeroUpgrade::getRecommendItem(const ObjectHero* hero) {
    Recommendation items{};
    if (!hero || !hero->GetTableData()) return items;
    for (int line = 0; line < kRecommendLineCount; ++line) {
        // Hero 12 has keys 121, 122 and so on; up to ten lines fit before the next hero's keys
        // begin at 131.
        const Row row = findRow(TableId::EquipRecommend, hero->GetTableID() * kRecommendKeysPerHero + line + 1);
        for (int i = 0; i < kRecommendEquipCount; ++i) {
            items[line * kRecommendEquipCount + i] = m_Items.get(row.integer(columnAt(EquipRecommend::Equip1, i)));
        }
    }
    return items;
}

void HeroUpgrade::Release() {
    m_Items.destroyAll();
}
