// One hero in full: its figure, level, grade and values, its six pieces of equipment and its two skills. It draws on
// the layout HeroSheet.ccbi, which the screens for the player's own heroes and for another player's both include.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "data/object/ObjectHero.h"
#include "engine/draw/NineSliceSprite.h"
#include "engine/layout/Bindings.h"
#include "engine/widget/Menu.h"
#include "ui/element/HeroValuePanel.h"

class HeroSheet {
public:
    struct Options {
        float bodyScale = 1;
        // Of the height of the figure's mark.
        float bodyLift = 0;
        // Whether the second skill is greyed until the hero's level lets it be used.
        bool locksSecondSkill = false;
        // These get null for an empty slot, and for what has gone since the sheet was drawn.
        std::function<void(Item*)> equipTapped = [](Item*) {};
        std::function<void(ObjectSkill*)> skillTapped = [](ObjectSkill*) {};
        // The depth of the values' bonuses beside their labels; unset, that of the labels.
        std::optional<int> bonusZ = {};
    };

    void bind(engine::Bindings& layout, Options options);
    void show(const ObjectHero& hero);

private:
    void showFigure(const ObjectHero& hero);
    void showTitle(const ObjectHero& hero);
    void addEquipment(engine::Menu* menu, ItemEquip* item, engine::Point at);
    void addSkill(engine::Menu* menu, const ObjectHero& hero, int slot);
    void showSkillLevel(int slot, const ObjectSkill& skill, const engine::MenuItem& button, int z);

    std::array<engine::RefPtr<engine::Sprite>, ObjectHero::kEquipSlots> mEquipmentPos;
    std::array<engine::RefPtr<engine::Sprite>, ObjectHero::kSkillSlots> mSkillPos;
    std::array<engine::RefPtr<engine::BitmapLabel>, ObjectHero::kSkillSlots> mSkillText;
    std::array<engine::RefPtr<engine::NineSliceSprite>, 2> mProcessBar;
    engine::RefPtr<engine::BitmapLabel> mHeroDesc;
    engine::RefPtr<engine::BitmapLabel> mHeroDist;
    engine::RefPtr<engine::Sprite> mHeroImagePos;
    engine::RefPtr<engine::Sprite> mHeroLevelIconBack;
    engine::RefPtr<engine::Sprite> mHeroColor;
    HeroValuePanel mValues;

    Options mOptions;
    engine::RefPtr<engine::Node> mContent;
    engine::RefPtr<engine::Sprite> mGrade;
    // Made when first needed, beside the content rather than in it, and kept from one hero to the next.
    std::array<engine::RefPtr<engine::BitmapLabel>, ObjectHero::kSkillSlots> mSkillLevels;
};
