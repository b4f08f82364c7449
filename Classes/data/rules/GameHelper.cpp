/*
 * Turns ids, levels and grades into numbers and picture names, partly from tables and partly from
 * lists fixed in the code. It keeps no state, so its methods do not depend on one another's order.
 * Input without a match mostly ends in a default, such as the first colour, an empty name or null.
 */
#include "data/rules/GameHelper.h"

#include <algorithm>
#include <array>

#include "core/Tables.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "data/DataPool.h"
#include "data/item/ItemCommon.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectSelf.h"
#include "data/object/ObjectSkill.h"
#include "engine/draw/Sprite.h"

namespace {

constexpr int kDefaultRateBase = 100;

// An unknown colour looks like the first one.
std::string colorPicture(int colorId, HeroColor column) {
    const Row row = findRow(TableId::HeroColor, colorId);
    // The fallback takes the table's first row, so the table must not be empty.
    return (row ? row : rowsOf(TableId::HeroColor).front()).text(column);
}

}  // namespace

int GameHelper::GetHeroExpByLevel(int level) {
    return findRow(TableId::HeroExp, level).integer(HeroExp::Exp);
}

int GameHelper::GetMaxBearPoint(int level, int quality) {
    // Quality 1 reads the first of the columns and quality 6 the one five further on, hence the
    // subtraction.
    return findRow(TableId::HeroExp, level).integer(columnAt(HeroExp::MaxBearPoint1, quality - 1));
}

std::optional<GameHelper::BearPointOffer> GameHelper::getBuyBearPointCost(int tier) {
    const Row row = findRow(TableId::BuyBearPointHuoDong, tier);
    if (!row) return std::nullopt;
    return BearPointOffer{.price = std::max(row.integer(BuyBearPointHuoDong::Price), 0),
                          .levelNeeded = row.integer(BuyBearPointHuoDong::Level),
                          .amount = row.integer(BuyBearPointHuoDong::BearPoints)};
}

int GameHelper::getSkillLevelRate(const ObjectSkill* skill, const std::vector<ItemCommon*>& books) {
    if (!skill) return 0;
    const Row next = skill->GetNextLevelData();
    // With no next level the base is 100, so the sum of the rates is itself the per cent.
    const int base = next ? next.integer(SkillColumn::RateBase) : kDefaultRateBase;
    // Keeps the division below from a zero or negative base.
    if (base <= 0) return 0;

    const int group = skill->GetTableId() / kSkillIdsPerGroup;
    int sum = 0;
    for (const ItemCommon* book : books) {
        // A book counts twice when its double group is the skill's own; null places add nothing.
        if (book) sum += book->getSkillRate() * (book->getSkillDoubleGroup() == group ? 2 : 1);
    }
    // With base 200, a book of 30 and a doubled one of 20 sum to 70 and give 35. Fractions are cut
    // off, and the result is not capped: a sum of 300 gives 150.
    return static_cast<int>(100.0f / static_cast<float>(base) * static_cast<float>(sum));
}

std::vector<ObjectHero*> GameHelper::getMasterSchoolHero() {
    // The filter works on a local list, so the player's own list keeps its heroes.
    std::vector<ObjectHero*> heroes = ownPlayer().getHeroes();
    std::erase_if(heroes, [](const ObjectHero* hero) { return !hero->IsSkillMasterSchool(); });
    return heroes;
}

std::string GameHelper::GetHeroColorById(int colorId) {
    return colorPicture(colorId, HeroColor::Frame);
}

std::string GameHelper::GetHeroFighterColorById(int colorId) {
    return colorPicture(colorId, HeroColor::FighterFrame);
}

std::string GameHelper::GetHeroEvolveColorById(int colorId) {
    return colorPicture(colorId, HeroColor::EvolvePicture);
}

std::string_view GameHelper::showcasePicture(int colorId) {
    constexpr std::array kPictures{"hero_info_w.png", "hero_info_g.png", "hero_info_b.png",
                                   "hero_info_z.png", "hero_info_y.png", "hero_info_c.png"};
    // As unsigned, id 0 wraps to a huge index, so the one comparison below catches ids that are
    // too low as well as too high. Ids 1 to 6 become 0 to 5.
    const std::size_t index = static_cast<std::size_t>(colorId) - 1;
    return kPictures[index < kPictures.size() ? index : 0];
}

std::string_view GameHelper::gradeBadgePicture(int grade) {
    switch (grade) {
        case -3: return "zb_juanzhou.png";
        case -2: return "zb_suipian.png";
        case 2: return "zb_level2.png";
        case 3: return "zb_level3.png";
        case 4: return "zb_level4.png";
        case 5: return "zb_level5.png";
        default: return {};
    }
}

engine::Sprite* GameHelper::getSpriteLevel(int grade) {
    const std::string_view picture = gradeBadgePicture(grade);
    // Stops before a sprite is created from an empty name.
    return picture.empty() ? nullptr : engine::Sprite::create(picture);
}

engine::Sprite* GameHelper::getSpriteLevel(const Item* item) {
    return item ? getSpriteLevel(item->GetLevel()) : nullptr;
}
