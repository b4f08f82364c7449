// A number that pops up over a fighter, or a word that floats away from it. It appears after a delay and soon leaves.
#pragma once

#include "engine/scene/Node.h"

enum class FightTipKind { Hp, Mp, Critical, Dodge, Combo, Counter };

class FightTips : public engine::Node {
public:
    FightTips(FightTipKind kind, int value, float delay);
    // The value is a loss, so 120 reads "-120". The words have none.
    static FightTips* createWith(FightTipKind kind, int value = 0, float delay = 0);

    void update(float dt) override;

private:
    void addNumber(int loss, std::string_view font);
    void addWord(std::string_view picture);

    float mDelay;
    float mElapsed = 0;
};
