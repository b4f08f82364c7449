// A hero's five fighting values without its equipment, each with what the equipment adds in green.
#pragma once

#include <optional>
#include <vector>

#include "engine/draw/BitmapLabel.h"

class ObjectHero;

class HeroValuePanel {
public:
    // A layout's labels, anchored at their left. The bonuses become their siblings: after HP and MP, below the others.
    engine::RefPtr<engine::BitmapLabel> hp;
    engine::RefPtr<engine::BitmapLabel> mp;
    engine::RefPtr<engine::BitmapLabel> attack;
    engine::RefPtr<engine::BitmapLabel> defence;
    engine::RefPtr<engine::BitmapLabel> speed;
    // The depth of the bonuses among their siblings; unset, that of their values.
    std::optional<int> bonusZ;

    // Blank for no hero.
    void show(const ObjectHero* hero);

private:
    enum class BonusPlace { After, Below };

    void showValue(engine::BitmapLabel& label, int value, int bonus, BonusPlace place);
    void heroAdditionalValue(int bonus, engine::Point at, const engine::Node& label);

    std::vector<engine::RefPtr<engine::Node>> mBonuses;
};
