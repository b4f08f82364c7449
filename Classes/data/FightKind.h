// Where a fight began: it chooses the result page and the screen to return to.
#pragma once

enum class FightKind {
    None = -1,
    Level = 0,
    Arena = 1,
    WoodRaid = 2,
    Tower = 3,
    Creep = 5,
    BloodBattle = 6,
    Escort = 7,
};
