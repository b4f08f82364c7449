// The keys of config.tab, which holds one integer constant for each.
#pragma once

enum class ConfigKey : int {
    RecruitRefreshCost = 1,  // coins
    EscortRobbedLimit = 3,   // how often one escort can be robbed
    TopEnvoyCost = 4,        // coins
    HeroBaseLevel = 5,
    EscortLevel = 8,
    ActivityLevel = 9,
    ArenaLevel = 10,
    ShakeSeconds = 11,
    BearPointPurchaseLimit = 13,  // a day
    TeamSize = 14,

    // Only the server reads the rest.
    StarterHero = 20,
    StarterGiftPack = 21,     // everything else that a new player has
    FreeRefreshes = 23,       // the most that can be saved up
    FreeRefreshSeconds = 24,  // to regain one
    SpriteItems = 25,         // evolve items for recruiting a hero who is owned already
    GoddessHero = 26,
    CriticalPercent = 27,  // damage of a critical strike
    CounterPercent = 28,   // damage of a counter-attack
    ArenaChallenges = 30,  // free, a day
    ArenaChallengeCost = 31,
    ArenaWinCoins = 32,
    ArenaWinExp = 33,
    ArenaLossCoins = 34,
    ArenaLossExp = 35,
    ArenaAwardSeconds = 36,
    EscortsPerDay = 40,
    EscortRobsPerDay = 41,
    EscortRobPercent = 42,
    RaidsPerDay = 50,
    RaidCooldownSeconds = 51,
    RaidProtectionSeconds = 52,
    RaidRematchCost = 53,
    RaidLootPercent = 54,
    BloodClimbsPerDay = 60,
    BloodBufferFloors = 61,  // a buffer is offered each time so many floors are cleared
};
