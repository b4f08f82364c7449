/*
 * Raises one skill of a hero by one level, on the client's request. The requirements come from the
 * skill table: the next level's row sets the hero level, the cost and the base of the odds. Below
 * the school level the books offered are used up and a roll decides; from it on, a fixed payment
 * always succeeds. A refusal goes through require(), whereas a lost roll is an ordinary outcome
 * and keeps its cost.
 */
#include "practice/rules/SkillRules.h"

#include <algorithm>

#include "practice/play/Goods.h"
#include "practice/play/Items.h"

namespace practice {
namespace {

constexpr int kFirstSchoolLevel = 4;

// In single precision, as the skill screen works out the rate that it shows.
int successPercent(int rateSum, Row next) {
    // A base of zero or less counts as 1, which avoids a division by zero.
    const int base = std::max(next.integer(SkillColumn::RateBase), 1);
    // The fraction is cut off, not rounded: a base of 40 and a sum of 30 give 2.5 * 30 = 75, and a
    // base of 7 with a sum of 1 gives 14.
    return static_cast<int>(100.0f / static_cast<float>(base) * static_cast<float>(rateSum));
}

bool studyBooks(Turn& turn, const CGAskSkillLevelUpPacket& request, Row next) {
    require(!request.materials.empty(), Text::NoBooksChosen);
    int rateSum = 0;
    for (const X_GUID material : request.materials) {
        const int kind = require(turn.player.findItem(material), Text::NotEnoughItems)->kind;
        require(isOfType(kind, ItemType::SkillBook), Text::ItemNotUsable);
        const Row book = factsOf(turn.tables, kind).row;
        // Integer division turns the skill id into its group. A book made for that group counts
        // double, so a rate of 10 adds 20.
        const bool countsTwice = book.integer(CommonItem::SkillDoubleGroup) == request.skill / kSkillIdsPerGroup;
        rateSum += std::max(book.integer(CommonItem::SkillRate), 0) * (countsTwice ? 2 : 1);
        // Taken before the roll, so the book is spent whether or not the skill rises.
        removeFromStack(turn.player, material, 1);
    }
    return turn.dice.chance(successPercent(rateSum, next));
}

void upgrade(Turn& turn, const CGAskSkillLevelUpPacket& request) {
    Hero* hero = require(turn.player.findHero(request.hero), Text::NoSuchHero);
    const auto skill = std::ranges::find(hero->skills, request.skill);
    const Row current = turn.tables.row(TableId::Skill, request.skill);
    require(skill != hero->skills.end() && current, Text::RequestRefused);
    const Row next = require(turn.tables.row(TableId::Skill, request.skill + 1), Text::SkillAtTopLevel);
    require(hero->level >= next.integer(SkillColumn::HeroLevel), Text::HeroLevelTooLow);

    // The current level decides, while the price is read from the next row: going from 3 to 4
    // still takes books, going from 4 to 5 takes materials.
    if (current.integer(SkillColumn::Level) >= kFirstSchoolLevel) {
        pay(turn, {.wood = next.integer(SkillColumn::WoodCost),
                   .items = itemsIn(next, SkillColumn::Materials, SkillColumn::MaterialCounts)});
    } else if (!studyBooks(turn, request, next)) {
        // Told rather than refused, because a refusal would undo the changes and hand the books
        // back.
        return turn.tell(Text::SkillUpgradeFailed);
    }
    *skill = next.key();
    turn.tell(Text::SkillUpgraded);
}

}  // namespace

void SkillRules::listen(Requests& requests) const {
    requests.on(upgrade);
}

}  // namespace practice
