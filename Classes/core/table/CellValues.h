// The meanings of the cells that hold one of a few values. The tables' sources use these names.
#pragma once

enum class AttributeId : int {
    Hp = 1,
    Mp = 2,
    Speed = 3,
    Attack = 4,
    Defence = 5,
    Hit = 6,
    Dodge = 7,
    Critical = 8,
    Counter = 9,
};

enum class SkillTarget : int {
    Enemy = 0,        // whom a normal attack would strike
    EnemyColumn = 1,  // that enemy and the one behind
    EnemyRow = 2,     // that enemy's row
    AllEnemies = 3,
    WeakestEnemy = 4,
    Self = 5,
    WeakestAlly = 6,
    AllAllies = 7,
};

// What an impact does with the power that its skill gives it.
enum class ImpactLogic : int {
    Damage = 0,   // percent of the caster's attack
    Heal = 1,     // percent of the caster's attack
    DrainMp = 2,  // points
    Raise = 3,    // percent of an attack, defence or speed; points of a chance
    Lower = 4,    // likewise
    Stun = 5,     // the target does not act
};

// What an achievement counts, and what its two targets are.
enum class AchieveRule : int {
    WinLevel = 1,         // the level; done once
    OwnHero = 2,          // the hero; done once
    PlayerLevel = 3,      // the level
    HeroesOfQuality = 4,  // the least quality, then how many
    Heroes = 5,           // how many
    Stars = 6,            // how many, over all levels
    HeroesOfLevel = 7,    // the least level, then how many
    ArenaWins = 8,        // how many
    RaidWins = 9,         // how many
    BloodFloor = 10,      // the floor cleared
    Escorts = 11,         // how many
};

enum class ExchangeKind : int {
    Coins = 1,
    Wood = 2,
};
