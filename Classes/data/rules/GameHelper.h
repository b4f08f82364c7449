// Small questions of the rules, answered from the tables so that the screens need not read them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
}

class Item;
class ItemCommon;
class ObjectHero;
class ObjectSkill;

class GameHelper {
public:
    struct BearPointOffer {
        // 0 for a free one.
        int price = 0;
        int levelNeeded = 0;
        int amount = 0;
    };

    GameHelper() = delete;

    // The experience that leads from this level to the next; 0 when the table has no such level.
    static int GetHeroExpByLevel(int level);
    // The most that a hero of this level and quality, 1 to 6, can be given.
    static int GetMaxBearPoint(int level, int quality);
    static std::optional<BearPointOffer> getBuyBearPointCost(int tier);
    // The chance, in per cent, that these books take the skill to its next level.
    static int getSkillLevelRate(const ObjectSkill* skill, const std::vector<ItemCommon*>& books);
    static std::vector<ObjectHero*> getMasterSchoolHero();

    // The pictures of a hero colour: around the head, on the battlefield and on the evolve screen.
    static std::string GetHeroColorById(int colorId);
    static std::string GetHeroFighterColorById(int colorId);
    static std::string GetHeroEvolveColorById(int colorId);
    // The frame over a full figure; the first colour's for an id that is none.
    static std::string_view showcasePicture(int colorId);

    // The badge of an equipment grade; empty, or null, for the grades that have none.
    static std::string_view gradeBadgePicture(int grade);
    static engine::Sprite* getSpriteLevel(int grade);
    static engine::Sprite* getSpriteLevel(const Item* item);
};
