// Who takes part in a fight, with the values that the tables, levels and equipment give them.
#pragma once

#include <vector>

#include "practice/state/Player.h"
#include "practice/world/Tables.h"

namespace practice {

struct Attributes {
    int physicAttack = 0;
    int magicAttack = 0;
    int physicDefence = 0;
    int magicDefence = 0;
    int hp = 0;
    int mp = 0;
    int speed = 0;
    int hit = 0;  // this and the rest are percentages
    int dodge = 0;
    int critical = 0;
    int counter = 0;

    // Attack and defence stand for both their kinds.
    void add(AttributeId attribute, int amount);
    void scale(AttributeId attribute, int percent);
    // Scales attack, defence and HP.
    void strengthen(int percent);
};

struct Fighter {
    X_GUID guid;
    int kind = -1;
    bool isHero = true;
    int position = 0;  // the front row first
    int level = 1;
    int quality = 1;
    int color = 1;
    int profession = 0;
    Attributes attributes;
    std::vector<int> skills;
};

using Team = std::vector<Fighter>;

// The owner is asked only for the hero's equipment.
Fighter fighterOf(const Tables& tables, const Player& owner, const Hero& hero, int position = 0);
Team teamOf(const Tables& tables, const Player& owner, const TeamGuids& places);
// A row of Monster.tab.
Team monstersOf(const Tables& tables, int group);

}  // namespace practice
