// The columns of every table, one enumeration for each. Cells are integers unless marked: "text", "real", or "list"
// (a text of integers joined by "|"). -1 means none, in text cells too. Columns marked "server" are not read by the
// client. Repeated groups are reached with columnAt(first, index * stride). The pack tool reads the positions here.
#pragma once

// Ids above 1000 are the wood guardians, one for each base level. A hero's value at a level is
// (base + growth * (level - 1) * GrowRate / 100) * HeroQuality::AttributePercent / 100, plus its equipment.
enum class HeroAttr : int {
    Id = 0,
    EvolveItem = 1,
    Name = 2,        // text
    Profession = 3,  // server; the Skill id of its normal attack
    Quality = 4,
    Level = 5,
    Color = 6,          // server; HeroColor id
    RecruitWeight = 7,  // server; 0 is never offered
    Exp = 8,
    PhysicAttackGrowth = 9,    // server
    MagicAttackGrowth = 10,    // server
    PhysicDefenceGrowth = 11,  // server
    MagicDefenceGrowth = 12,   // server
    HpGrowth = 13,             // server
    MpGrowth = 14,             // server
    Speed = 18,
    PhysicAttack = 19,
    MagicAttack = 20,
    PhysicDefence = 21,
    MagicDefence = 22,
    Hp = 23,
    Mp = 24,
    Hit = 25,       // percent; a normal attack lands with the chance Hit less the target's Dodge
    Dodge = 26,     // percent
    Critical = 27,  // server; percent
    Counter = 28,   // server; percent
    Skill1 = 38,
    Skill2 = 40,
    GrowRate = 42,  // percent
    BearPoint = 43,
    Picture = 45,  // text; follows "zhf_" for the head, "zhp_" for the figure and "zht_" for the marker
    Voice = 46,    // text; the sound played when it is recruited
};

// Keyed by AttributeId.
enum class AttributeData : int {
    Id = 0,
    Name = 1,  // text
};

// The id's third and fourth digits are the item's type: 01 material, 02 experience card, 03 skill book, 04 tool.
enum class CommonItem : int {
    Id = 0,
    Name = 1,      // text
    Color = 2,     // text ending in RRGGBB
    Icon = 3,      // text
    Type = 4,      // text
    Info = 5,      // text
    GiftPack = 6,  // server; what using a tool gives
    Exp = 11,
    SkillRate = 12,
    SkillDoubleGroup = 13,  // counts twice for the skills whose id / kSkillIdsPerGroup is this
    MaxCount = 14,
    Price = 15,
    SalePrice = 17,
    Rule = 18,  // ItemRuler id
};

enum class Equip : int {
    Id = 0,
    Name = 1,       // text
    Color = 2,      // text ending in RRGGBB
    Info = 3,       // text
    Icon = 4,       // text
    BearPoint = 6,  // the load on the hero who wears it
    Attack = 8,     // adds to both attacks
    Defence = 9,    // adds to both defences
    Hp = 10,
    Mp = 11,
    AttributeId1 = 12,
    AttributeValue1 = 13,
    AttributeId2 = 14,
    AttributeValue2 = 15,
    AttributeId3 = 16,
    AttributeValue3 = 17,
    AttributeId4 = 18,
    AttributeValue4 = 19,
    Price = 24,
    SalePrice = 26,
    Rule = 27,       // ItemRuler id
    DropPlace = 33,  // 0 to 4 an altar, otherwise a CopyScene id
    Level = 34,      // the grade: -4 to -2 material, -1 to 1 normal, 2 to 5 advanced
    NextEquip = 35,  // what the smith makes of it
};
inline constexpr int kEquipAttributeCount = 4;
inline constexpr int kEquipAttributeStride = 2;

enum class Gem : int {
    Id = 0,
    Name = 1,   // text
    Color = 2,  // text ending in RRGGBB
    Icon = 3,   // text
    Type = 5,   // text
    Info = 6,   // text
    MaxCount = 12,
    Price = 13,
    SalePrice = 15,
    Rule = 16,  // ItemRuler id
};

// Opened with the others, but nothing reads it.
enum class EquipStrengthen : int {
    Id = 0,
};

// Keyed by the number of the recruit since the offers were last refreshed, 1 to 3.
enum class HeroRecruit : int {
    Id = 0,
    Cost = 1,  // coins
};

// What a skill does to its targets, with the power that the skill gives it. Effects are sprite-sheet names, their
// X and Y are fractions of the window, and their frame times are seconds.
enum class ImpactColumn : int {
    Id = 0,
    Logic = 1,                // server; ImpactLogic
    Rounds = 2,               // below 2 it happens once; otherwise it stays, and acts at the start of each round
    Attribute = 3,            // server; the AttributeId that it raises or lowers
    Name = 14,                // text
    Effect = 16,              // text
    HitEffect = 17,           // text
    EffectScale = 18,         // real
    EffectX = 19,             // real
    EffectY = 20,             // real
    EffectSound = 21,         // text
    HitEffectScale = 22,      // real
    HitEffectX = 23,          // real
    HitEffectY = 24,          // real
    HitEffectSound = 25,      // text
    EffectFrameTime = 26,     // real
    HitEffectFrameTime = 27,  // real
    Type = 28,                // 1 shown once for the whole side, 2 a transformation, otherwise on the fighter
};

// Rule r of an item is columnAt(ItemRuler::FirstRule, r); non-zero is yes.
enum class ItemRuler : int {
    Id = 0,
    FirstRule = 2,
    CanSell = 3,
    CanUse = 4,
    BindsWhenWorn = 7,
    OnePerHero = 8,
    LastRule = 9,
};

// A group of monsters. A monster's value is (base + growth * (Level - 1)) * Strength / 100.
enum class Monster : int {
    Id = 0,
    Level = 2,     // server
    Strength = 3,  // server; percent, for attacks, defences and HP
    Slot1 = 4,     // server; FightMonster ids, the front row first
    Slot2 = 5,
    Slot3 = 6,
    Slot4 = 7,
    Slot5 = 8,
    Slot6 = 9,
    DropBox = 10,
};
inline constexpr int kMonsterSlotCount = 6;

enum class QuestItem : int {
    Id = 0,
    Name = 1,   // text
    Color = 2,  // text ending in RRGGBB
    Icon = 3,   // text
    Type = 4,   // text
    Info = 5,   // text
    MaxCount = 10,
    Rule = 11,  // ItemRuler id
};

// Ids below 256 are the professions' normal attacks. Otherwise id / 100 is the skill, and id + 1 its next level,
// whose row holds what reaching it takes. Effects are as in ImpactColumn.
inline constexpr int kSkillIdsPerGroup = 100;
enum class SkillColumn : int {
    Id = 0,
    Name = 2,  // text
    Level = 3,
    Description = 4,  // text
    Target = 5,       // server; SkillTarget
    Magic = 6,        // server; non-zero sets magic attack against magic defence
    MpCost = 7,
    Cooldown = 8,    // rounds
    Hits = 9,        // server; 1 to 4, each with the whole of Power1
    LogicType = 11,  // 1 or 3 without a hit effect: nothing is shown
    Impact1 = 12,    // server; lands on every target
    Power1 = 13,     // server; see ImpactLogic
    Impact2 = 14,    // server; a lasting impact that the same targets may be left with
    Power2 = 15,     // server
    Chance2 = 16,    // server; percent
    HeroLevel = 25,
    Materials = 28,       // list; for the master school
    MaterialCounts = 29,  // list
    WoodCost = 30,
    RateBase = 31,  // the sum of the books' rates that makes the upgrade certain
    CastAction = 35,
    Effect = 36,        // text; the travelling effect
    HitEffect = 37,     // text
    Icon = 38,          // text
    CastPosition = 39,  // 1 the target's column, 2 before the target, 3 amid the target's side, otherwise in place
    HitAction = 40,
    CastEffect = 41,           // text
    EffectType = 42,           // 1 a line, 2 a bullet to each target, 3 one piercing bullet, otherwise none
    CastEffectScale = 43,      // real
    CastEffectX = 44,          // real
    CastEffectY = 45,          // real
    CastEffectSound = 46,      // text
    EffectScale = 47,          // real
    EffectX = 48,              // real
    EffectY = 49,              // real; also how far short of its target a bullet stops
    EffectSpeed = 50,          // real; window heights a second
    EffectSound = 51,          // text
    HitEffectScale = 52,       // real
    HitEffectX = 53,           // real
    HitEffectY = 54,           // real
    HitEffectSound = 55,       // text
    CastEffectFrameTime = 56,  // real
    EffectFrameTime = 57,      // real
    HitEffectFrameTime = 58,   // real
};

// Keyed by hero level; the last row is the highest.
enum class HeroExp : int {
    Level = 0,
    Exp = 1,            // needed to leave this level
    MaxBearPoint1 = 2,  // by quality
    MaxBearPoint2 = 3,
    MaxBearPoint3 = 4,
    MaxBearPoint4 = 5,
    MaxBearPoint5 = 6,
    MaxBearPoint6 = 7,
};

// Keyed by player level; the last row is the highest.
enum class HumanLevel : int {
    Level = 0,
    Exp = 1,           // needed to leave this level
    ActionPoints = 2,  // server; given on reaching it
    BearPoints = 3,    // server; given on reaching it
};

// What showing a screen of the row's group does about each group: 1 is refused by it, 2 hides it. In the row's own
// column anything but -1 hides.
enum class UIMutexTable : int {
    Group = 0,
    Group0 = 1,
    Group1 = 2,
    Group2 = 3,
    Group3 = 4,
    Group4 = 5,
    Group5 = 6,
    Group6 = 7,
    Group7 = 8,
    Group8 = 9,
    Group9 = 10,
};

// Keyed by quality; a row holds what evolving into that quality takes and gives.
enum class HeroQuality : int {
    Quality = 0,
    NeedBearPoint = 2,
    BearPointGain = 3,
    ItemCount = 4,
    AttributePercent = 5,  // server; for attacks, defences and HP
};

// Row 1 sells for coins and row 2 for wood. The last three columns repeat for each of the goods.
enum class Shop : int {
    Id = 0,
    DiscountStart = 9,  // YYYYMMDD; 0 for no discount
    DiscountEnd = 10,
    Item = 11,
    Price = 14,
    DiscountPrice = 15,
};
inline constexpr int kShopGoodsCount = 30;
inline constexpr int kShopGoodsStride = 7;

// One kind of monster. Only its picture is read by the client; the values mean what they do in HeroAttr.
enum class FightMonster : int {
    Id = 0,
    Name = 1,  // text
    Profession = 2,
    Quality = 3,
    Color = 4,
    PhysicAttackGrowth = 5,
    MagicAttackGrowth = 6,
    PhysicDefenceGrowth = 7,
    MagicDefenceGrowth = 8,
    HpGrowth = 9,
    MpGrowth = 10,
    Speed = 11,
    PhysicAttack = 12,
    MagicAttack = 13,
    PhysicDefence = 14,
    MagicDefence = 15,
    Hp = 16,
    Mp = 17,
    Hit = 18,
    Dodge = 19,
    Critical = 20,
    Counter = 21,
    Skill1 = 22,
    Skill2 = 23,
    Picture = 27,  // text
};

// Each item drops once, by a chance of its own.
enum class DropBox : int {
    Id = 0,
    Items = 4,    // list
    Chances = 5,  // server; list, percent
};

enum class EquipManufacture : int {
    Id = 0,
    Product = 2,
    Material1 = 3,
    MaterialCount1 = 4,
    Material2 = 5,
    MaterialCount2 = 6,
    Material3 = 7,
    MaterialCount3 = 8,
    Material4 = 9,
    MaterialCount4 = 10,
    Material5 = 11,
    MaterialCount5 = 12,
    WoodCost = 13,
    AtSmith = 14,  // non-zero: only the smith makes it
};
inline constexpr int kRecipeMaterialCount = 5;
inline constexpr int kRecipeMaterialStride = 2;

// A level. Winning one opens the next in its chapter's list, and the last opens the next chapter.
enum class CopySceneColumn : int {
    Id = 0,
    Name = 1,     // text
    Info = 2,     // text
    Chapter = 3,  // server
    ActionCost = 7,
    MaxChallenges = 8,  // a day
    RecommendLevel = 9,
    Exp = 10,
    HeroExp = 11,
    Money = 12,
    Monster = 13,
    Icon = 14,         // text
    DropInfo = 15,     // text
    Background = 16,   // text
    RefreshCost = 17,  // coins, to fight on when the challenges are used up
};

// A chapter.
enum class CopySceneGroupColumn : int {
    Id = 0,
    Name = 1,    // text
    Info = 2,    // text
    Scenes = 4,  // list
};
inline constexpr int kActivityChapter = 1000;

// An altar, 0 to 4. Each sacrifice adds damage and draws a normal award; at the limit the next one is free, draws a
// special award and starts the bar again.
enum class Sacrifice : int {
    Id = 0,
    OpenLevel = 1,
    Limit = 2,
    CostItem = 4,
    CostCount = 5,
    MinDamage = 6,      // server
    MaxDamage = 7,      // server
    NormalAward = 10,   // a line of SacrificeAward, counted from 0
    SpecialAward = 11,  // likewise
};

// Read by line. A draw picks one of the five lists by weight, then one item of it.
enum class SacrificeAward : int {
    Items1 = 0,   // list
    Weight1 = 1,  // server
    Items2 = 2,
    Weight2 = 3,
    Items3 = 4,
    Weight3 = 5,
    Items4 = 6,
    Weight4 = 7,
    Items5 = 8,
    Weight5 = 9,
};
inline constexpr int kSacrificeAwardCount = 5;
inline constexpr int kSacrificeAwardStride = 2;

// Keyed by Text.
enum class Lang : int {
    Id = 0,
    Text = 1,     // text
    Present = 2,  // 0 makes the text empty
};

// What a tool, a gift code, an arena rank or a new player is given; 0 for nothing.
enum class GiftPack : int {
    Id = 0,
    Code = 2,  // server; text, redeemed once by each player
    Coins = 3,
    Gems = 4,
    ActionPoints = 5,
    Items = 6,       // list
    ItemCounts = 7,  // list
    Wood = 8,
    BearPoints = 9,  // server
    ArenaRank = 10,  // server; a rank, counted from 1, earns the first row whose value is not below it
};

enum class Filter : int {
    Id = 0,
    Word = 1,  // text
};

// Opened with the others, but nothing reads it.
enum class Chess : int {
    Id = 0,
};

// Opened with the others, but nothing reads it.
enum class ChessBonus : int {
    Id = 0,
};

// A daily activity: 1 to 3 the meals, 4 to 6 the tower, 7 to 9 the creep, 10 the goddess shake.
enum class HuoDongColumn : int {
    Id = 0,
    Name = 1,       // text
    Week = 2,       // text
    StartTime = 3,  // list: hour, minute, second
    Minutes = 4,
};

enum class EatCheeseHuoDong : int {
    Id = 0,
    Level = 2,
    ActionPoints = 3,
};

enum class CopySceneHuoDong : int {
    Id = 0,
    Level = 2,
    CopyScene = 3,
};

// Keyed by tier, 1 to 3.
enum class BuyBearPointHuoDong : int {
    Id = 0,
    Price = 1,  // coins
    Level = 2,  // the player level needed
    BearPoints = 3,
};

enum class Charge : int {
    Id = 0,
    Gems = 1,
    Price = 2,
    Note = 3,       // text
    Name = 4,       // text
    ProductId = 9,  // text; the store's name for it
    Icon = 11,      // text
};

// What a piece of equipment can become.
enum class EquipGuide : int {
    Id = 0,
    Product1 = 1,
    Product2 = 2,
    Product3 = 3,
    Product4 = 4,
    Product5 = 5,
    Product6 = 6,
    Product7 = 7,
    Product8 = 8,
};
inline constexpr int kEquipProductCount = 8;

// Keyed by hero id * 10 + line, for the lines 1 to 4.
enum class EquipRecommend : int {
    Id = 0,
    Equip1 = 2,
    Equip2 = 3,
    Equip3 = 4,
    Equip4 = 5,
    Equip5 = 6,
};
inline constexpr int kRecommendLineCount = 4;
inline constexpr int kRecommendEquipCount = 5;

enum class AchieveColumn : int {
    Id = 0,
    Name = 1,  // text
    Icon = 2,  // text
    Kind = 3,  // see AchieveGroup::Kinds
    Rule = 6,  // AchieveRule
    Target1 = 7,
    Target2 = 8,
    Coins = 9,         // server
    Items = 10,        // list
    ItemCounts = 11,   // list
    Gems = 12,         // server
    Description = 13,  // text
};

// A tutorial step. The server keeps the group last reported, and the next login resumes with the one after it.
enum class Guide : int {
    Step = 0,
    Group = 1,      // also picks the text picture
    Report = 2,     // -1: finishing the step is not reported
    Echo = 3,       // server; non-zero: answer the report with the player's guide group, which starts the next anew
    Text = 4,       // text; -1 hides the figure and the panel
    Direction = 5,  // the arrow's side of the spot: 1 left, 2 above, 3 right, 4 below
    Screen = 6,     // text
    X = 7,          // real; the spot, as fractions of the window
    Y = 8,          // real
};

// Keyed by the number of the day's purchase.
enum class BuyActionPoint : int {
    Id = 0,
    Price = 1,  // coins
    Level = 2,
    ActionPoints = 3,
};

// A task: to win a level so many times.
enum class Mission : int {
    Id = 0,
    CopyScene = 1,
    Count = 2,
    Description = 3,  // text
    Icon = 4,         // text
    Coins = 5,
    ActionPoints = 6,
    Items = 7,       // list
    ItemCounts = 8,  // list
    Previous = 9,    // server; the task whose hand-in gives this one
};

enum class SelectServer : int {
    Id = 0,
    Name = 1,     // text
    Address = 2,  // text; also the purchase-delivery host
    Port = 3,
    UpdateHost = 5,  // text, with its scheme
    State = 6,       // 0 full, 1 recommended, -1 closed, otherwise ordinary
};

enum class HeroColor : int {
    Id = 0,
    Frame = 3,          // text; around a head
    FighterFrame = 5,   // text; behind a figure on the battlefield
    EvolvePicture = 6,  // text
};

// Keyed by base level; a row holds what upgrading from that level takes.
enum class Wood : int {
    Level = 0,
    Production = 1,  // an hour
    PlayerLevel = 2,
    UpgradeCost = 3,  // coins
    UpgradeMinutes = 4,
    Capacity = 5,
    Guardian = 6,  // HeroAttr id
};

enum class Exchange : int {
    Id = 0,
    Amount = 1,
    Kind = 2,  // ExchangeKind
    Cost = 3,  // gems
    Note = 4,  // text
    Name = 5,  // text
    Icon = 6,  // text
};

// Keyed by ConfigKey.
enum class Config : int {
    Key = 0,
    Value = 2,
};

// An envoy of the escort, 1 to 5.
enum class QuJing : int {
    Id = 0,
    Level = 1,
    Name = 2,        // text
    WantedHero = 3,  // server; the five rows name the five heroes who may escort
    Picture = 4,     // text
    Seconds = 5,
    ExpHundredths = 6,
    WoodHundredths = 7,
    RefreshChance = 8,  // server; percent, that a refresh steps up to this envoy
    RefreshCost = 10,   // coins, while the envoy before this one is current
    SpeedUpCost = 14,   // coins
    Period1 = 17,       // list: start and end as HHMM; row 1's periods hold for all
    Period2 = 18,
    Period3 = 19,
    SpeedUpMinutes = 20,
    RoadPicture = 21,  // text
};
inline constexpr int kEscortPeriodCount = 3;

// Server. The blood battle's buffers, keyed by choice: 0 attack, 1 defence, 2 HP.
enum class StairPlus : int {
    Id = 0,
    Attribute = 1,  // AttributeId
    Price = 2,      // score
    Gain = 3,       // percent
};

// Server. A floor of the blood battle; its three groups score 1, 2 and 3, and the last row is the top.
enum class StairBonus : int {
    Floor = 0,
    Monster1 = 1,
    Monster2 = 2,
    Monster3 = 3,
    Coins = 4,  // for each point scored
    Item = 5,   // for beating the third group
};

enum class AchieveGroup : int {
    Id = 0,
    Button = 1,  // text
    Icon = 2,    // text; the caption under the button
    Kinds = 4,   // list
    Title = 5,   // text
};

// Keyed by the battlefield's speed level.
enum class Accelerate : int {
    Id = 0,
    Picture = 1,    // text
    TimeScale = 2,  // real
    Level = 3,
};

enum class Placard : int {
    Id = 0,
    Picture = 1,  // text
};
