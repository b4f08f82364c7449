/*
 * Splits each of a hero's values into its own part, written in the label, and the equipment's
 * part, added as a separate green text beside it. Those texts belong to the labels' parent, so the
 * panel keeps them in mBonuses and discards them at the start of each show().
 */
#include "ui/element/HeroValuePanel.h"

#include "core/table/Columns.h"
#include "data/object/ObjectHero.h"
#include "engine/base/Log.h"
#include "framework/Compose.h"

using namespace engine;

void HeroValuePanel::show(const ObjectHero* hero) {
    for (auto& bonus : mBonuses) discard(bonus);
    mBonuses.clear();
    if (!hero) {
        for (const auto& label : {hp, mp, attack, defence, speed}) label->setText("");
        return;
    }

    const auto showTotal = [this](BitmapLabel& label, int total, int bonus, BonusPlace place) {
        // The total already includes the equipment: 120 with a bonus of 20 shows as 100 and +20.
        showValue(label, total - bonus, bonus, place);
    };
    showTotal(*hp, hero->GetHP(), hero->getEquipAddHP(), BonusPlace::After);
    showTotal(*mp, hero->GetMP(), hero->getEquipAddMP(), BonusPlace::After);
    showTotal(*attack, hero->GetPhysicAttack(), hero->getEquipAddAttack(), BonusPlace::Below);
    showTotal(*defence, hero->GetPhysicDefence(), hero->getEquipAddDefense(), BonusPlace::Below);
    // Speed comes from the hero's table row, without equipment, so nothing is subtracted.
    showValue(*speed, hero->GetTableData().integer(HeroAttr::Speed), hero->getEquipAddSpeed(), BonusPlace::Below);
}

void HeroValuePanel::showValue(BitmapLabel& label, int value, int bonus, BonusPlace place) {
    label.setText(std::to_string(value));
    // After the value as it is shown, or a whole line of the font below it, whatever the label's scale.
    const Point offset =
        place == BonusPlace::After ? Point{label.width() * label.scaleX(), 0} : Point{0, -label.height()};
    // Measured after the new text is set, since the width depends on it: a width of 80 at scale
    // 0.5 puts the bonus 40 to the right.
    heroAdditionalValue(bonus, label.position() + offset, label);
}

void HeroValuePanel::heroAdditionalValue(int bonus, Point at, const Node& label) {
    if (bonus < 1) return;
    mBonuses.emplace_back(
        addBitmapText(label.parent(), concat("+", bonus), "n_largeGreen.fnt", at,
                      {.anchor = anchor::kLeft, .scale = label.scale(), .z = bonusZ.value_or(label.zOrder())}));
}
