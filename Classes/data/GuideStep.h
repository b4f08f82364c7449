// The tutorial's steps, which are the keys of Guide.tab, named for what the player does.
#pragma once

// Gives each tutorial step a name in place of a bare table key, so an enumerator can be passed
// directly wherever a TableIndex is taken. The numbers are written out because they must agree
// with the table: they run from 1 to 44 without a gap, and renumbering one would make its name
// point to another row. None is -1, outside that run.
enum class GuideStep {
    None = -1,

    OpenLevels = 1,
    FightFirstLevel = 2,
    CloseFirstResult = 3,

    OpenRecruit = 4,
    RecruitHero = 5,
    LeaveRecruit = 6,

    TapEmptyTeamSlot = 7,
    PickTeamHero = 8,
    ConfirmTeam = 9,

    OpenHeroToEquip = 10,
    ChangeEquipment = 11,
    PickEquipment = 12,
    ConfirmEquipment = 13,

    OpenHeroToUpgrade = 14,
    OpenHeroUpgrade = 15,
    PickExperienceItem = 16,
    ConfirmHeroUpgrade = 17,
    LeaveHeroUpgrade = 18,

    OpenHeroForSkill = 19,
    OpenSkill = 20,
    ChooseSkillBooks = 21,
    PickSkillBook = 22,
    ConfirmSkillBooks = 23,
    UpgradeSkill = 24,
    LeaveSkill = 25,

    OpenAchievements = 26,
    OpenAchievementGroup = 27,
    ClaimAchievement = 28,
    LeaveAchievements = 29,

    OpenAltar = 30,
    ScrollActivities = 31,
    OpenBearPoints = 32,
    OpenBloodBattle = 33,
    StartBloodBattle = 34,

    OpenArena = 35,

    OpenHeroBase = 36,
    FindRaidTarget = 37,
    RobWood = 38,
    CloseRaidResult = 39,
    ChangeDefenders = 40,
    PickDefender = 41,
    ConfirmDefenders = 42,
    OpenSmith = 43,
    OpenSchool = 44,
};
