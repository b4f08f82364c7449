// A fighter on the battlefield: its body before a card of its colour, its level, its bars and its own motions.
#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

class BattleObject;
class StatusBar;

class FighterFigure : public engine::Node {
public:
    // What the playback allows for each of the two motions.
    static constexpr float kMotionTime = 0.5f;

    explicit FighterFigure(const BattleObject& fighter);

    void actionAttack();
    void actionBeHit();

    // Takes the fighter's values for this round, and leaves the bars as long as they are.
    void resetValues(const BattleObject& fighter);
    // Gives the bars the lengths of the values at once.
    void showValues();
    // A negative loss is a gain.
    void loseHp(int loss) { mHp.lose(loss); }
    void loseMp(int loss) { mMp.lose(loss); }
    bool hasHp() const { return mHp.value >= 1; }

private:
    struct Meter {
        engine::RefPtr<StatusBar> bar;
        std::int64_t value = 0;
        int maximum = 0;

        void lose(int loss);
        void show() const;
        float fraction() const;
    };

    void addLevelIcon(const Node& frame, int level);
    void addBars();

    Meter mHp;
    Meter mMp;
};
