/*
 * Draws one hero onto nodes bound from a layout, and can be called again to draw another in its
 * place. bind has to come first, since it finds the nodes and takes the options; show then renews
 * the content node and hangs the figure, the equipment and the skill buttons from it. The level
 * badge, the name, the grade and the skill levels lie outside that node, so each is replaced,
 * rewritten or hidden by itself. Taps go to the callbacks in the options.
 */
#include "ui/hero/HeroSheet.h"

#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/item/ItemEquip.h"
#include "data/object/ObjectSkill.h"
#include "data/rules/GameHelper.h"
#include "framework/Compose.h"
#include "framework/widget/ClipMenuEx.h"
#include "ui/element/Gauge.h"
#include "ui/element/ItemIcon.h"
#include "ui/hero/HeroMarks.h"

using namespace engine;

namespace {

constexpr float kBarWidth = 195;
constexpr float kIconScale = 0.8f;
constexpr int kSecondSkill = 1;
// Over the layout's boards, and under the coloured frame with what is written on it.
constexpr int kContentZ = 1;
// Within the content: the pieces' icons, the menu with their frames and the skills, the figure, the pieces' badges.
constexpr int kMenuZ = 1;
constexpr int kFigureZ = 10;

}  // namespace

void HeroSheet::bind(Bindings& layout, Options options) {
    mOptions = std::move(options);
    mValues.bonusZ = mOptions.bonusZ;
    layout.members("mEquipmentPos", mEquipmentPos);
    layout.members("mSkillPos", mSkillPos);
    layout.members("mSkillText", mSkillText);
    layout.members("mProcessBar", mProcessBar);
    layout.member("mHeroDesc", mHeroDesc);
    layout.member("mHeroDist", mHeroDist);
    layout.member("mHeroImagePos", mHeroImagePos);
    layout.member("mHeroLevelIconBack", mHeroLevelIconBack);
    layout.member("mHeroColor", mHeroColor);
    layout.member("mHeroHP", mValues.hp);
    layout.member("mHeroMP", mValues.mp);
    layout.member("mHeroAttc", mValues.attack);
    layout.member("mHeroDef", mValues.defence);
    layout.member("mHeroV", mValues.speed);
    // The bars do not depend on the hero, so they are stretched once here and show leaves them
    // alone.
    for (const auto& bar : mProcessBar) stretchGauge(bar, kBarWidth);
}

void HeroSheet::show(const ObjectHero& hero) {
    // This must come before the rest, which adds its pieces to mContent; renewing it clears away
    // those of the hero before.
    renew(mContent, mHeroImagePos->parent(), kContentZ);
    showFigure(hero);
    showTitle(hero);
    mValues.show(&hero);
    mHeroDist->setText(concat(hero.GetEquipUsedBearPoint(), "/", hero.GetBearPoint()));

    Menu* menu = mContent->addChild(ClipMenuEx::create(), kMenuZ);
    for (int slot = 0; slot < ObjectHero::kEquipSlots; ++slot) {
        addEquipment(menu, hero.GetEquip(slot), mEquipmentPos[slot]->position());
    }
    for (int slot = 0; slot < ObjectHero::kSkillSlots; ++slot) addSkill(menu, hero, slot);
}

void HeroSheet::showFigure(const ObjectHero& hero) {
    mHeroColor->setPicture(GameHelper::showcasePicture(hero.GetColorId()));
    // The lift is a share of the mark's height: 0.5 on a mark 200 high raises the figure by 100.
    const Point lift{0, mOptions.bodyLift * mHeroImagePos->height()};
    addPicture(mContent, hero.GetBody(), mHeroImagePos->position() + lift,
               {.scale = mOptions.bodyScale, .z = kFigureZ});
}

void HeroSheet::showTitle(const ObjectHero& hero) {
    showLevelOn(mHeroLevelIconBack, hero.GetLevel());
    mHeroDesc->setText(hero.GetName());

    // The grade lies beside the name and not in the content, so renewing the content does not
    // remove the old one.
    discard(mGrade);
    // Measured after the name is set, as the width depends on it. A name 120 wide puts the grade's
    // left edge 60 to the right of the label's position.
    const Point nameEnd = mHeroDesc->position() + Point{mHeroDesc->boundingBox().size.width / 2, 0};
    mGrade = addPicture(mHeroDesc->parent(), gradeLetterPicture(hero.GetQuality()), nameEnd,
                        {.anchor = anchor::kLeft, .z = mHeroDesc->zOrder()});
}

void HeroSheet::addEquipment(Menu* menu, ItemEquip* item, Point at) {
    // The frame is a button for an empty slot too. The closure keeps a handle and not the bare
    // pointer, because the item may be gone by the time of the tap.
    addButton(menu, "equipmentBK.png", at, [this, worn = Handle<Item>(item)] { mOptions.equipTapped(worn); });
    if (item) addItemIcon(mContent, *item, at, {.scale = kIconScale, .badgeLayer = mContent});
}

void HeroSheet::addSkill(Menu* menu, const ObjectHero& hero, int slot) {
    ObjectSkill* skill = hero.GetSkill(slot);
    mSkillText[slot]->setVisible(skill != nullptr);
    // A slot without a skill shows no level left from the hero before.
    if (mSkillLevels[slot]) mSkillLevels[slot]->setVisible(false);
    if (!skill) return;

    const auto tapped = [this, handle = Handle(skill)] { mOptions.skillTapped(handle); };
    MenuItem* button = addButton(menu, skill->GetIcon(), mSkillPos[slot]->position(), tapped, {.scale = kIconScale});
    // A locked skill keeps its button and can still be tapped; only its colour and text differ.
    // The early return leaves its level hidden, as set above.
    if (mOptions.locksSecondSkill && slot == kSecondSkill && hero.GetLevel() < ObjectHero::kSecondSkillLevel) {
        button->setColor(palette::kGrey);
        mSkillText[slot]->setText(langText(Text::SecondSkillLocked));
        return;
    }
    mSkillText[slot]->setText(skill->GetName());
    // The level's label becomes a sibling of the content, which lies at 1 there, so the menu's
    // depth of 1 plus 1 puts it on top.
    showSkillLevel(slot, *skill, *button, menu->zOrder() + 1);
}

void HeroSheet::showSkillLevel(int slot, const ObjectSkill& skill, const MenuItem& button, int z) {
    RefPtr<BitmapLabel>& label = mSkillLevels[slot];
    if (!label) {
        // The place is worked out once, from the first button made for this slot; later heroes
        // change only the text.
        const Point at = button.position() + button.contentSize().at(0.4f, -0.4f);
        label = addGreenValue(mContent->parent(), "", at, anchor::kCenter, z);
    }
    label->setText(std::to_string(skill.GetLevel()));
    label->setVisible(true);
}
