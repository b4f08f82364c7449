// One hero: a player's, filled from the server's record, or a display hero that has only its row of HeroAttr.tab.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/table/Row.h"
#include "data/object/ObjectFactory.h"
#include "server/Common/GameDefine.h"

class Item;
class ItemEquip;
class ObjectSkill;
struct HeroAttrData;

// The grades that the screens show as letters.
enum class EM_HERO_QUALITY_TYPE { F = 1, E, D, C, B, A };

class ObjectHero final : public Object {
public:
    static constexpr OBJECT_TYPE kType = OBJECT_TYPE::Hero;
    using Factory = ObjectFactoryOf<ObjectHero>;

    static constexpr int kSkillSlots = kMaxHeroSkills;
    static constexpr int kEquipSlots = kHeroEquipSlots;
    // The level from which a hero has the use of its second skill.
    static constexpr int kSecondSkillLevel = 6;
    // How far a hero's level may run ahead of the player's.
    static constexpr int kLevelsAbovePlayer = 5;

    explicit ObjectHero(X_GUID guid) : Object(kType, guid) {}
    void Release() override;

    // Takes the level, the values and the skills from the table. False when it has no such hero.
    bool SetTableID(int heroId);
    int GetTableID() const { return mTableId; }
    Row GetTableData() const { return mRow; }

    // `fromBag` is true for the own player's heroes, as in SetEquip().
    void setServerData(const HeroAttrData* record, bool fromBag);
    // Screens skip a hero that has been named by a message but not yet described.
    bool hasServerData() const { return mHasServerData; }
    void markHasServerData() { mHasServerData = true; }

    EM_HERO_CONTAINER_TYPE GetContainerType() const { return mContainer; }
    void SetContainerType(EM_HERO_CONTAINER_TYPE container) { mContainer = container; }
    // In a hero list, unlike a hero on offer or on display.
    bool isOwn() const { return mContainer == EM_HERO_CONTAINER_TYPE::HeroList; }
    int GetPos() const { return mPos; }
    void SetPos(int pos) { mPos = pos; }

    int GetLevel() const { return mLevel; }
    void SetLevel(int level);
    int GetExp() const { return mExp; }
    void SetExp(int exp) { mExp = exp; }
    // At least 1. Level -1 is the hero's own.
    int GetMaxExpWithLevel(int level = -1) const;
    int GetGrowRate() const { return mGrowRate; }
    void SetGrowRate(int rate) { mGrowRate = rate; }

    // The lowest when the server sent something else.
    EM_HERO_QUALITY_TYPE GetQuality() const;
    void SetQuality(EM_HERO_QUALITY_TYPE quality);
    // The quality as the server sent it, valid or not.
    int GetQualityNumber() const { return static_cast<int>(mQuality); }
    bool IsTop() const { return mQuality == EM_HERO_QUALITY_TYPE::B; }
    int GetColorId() const { return mColorId; }
    void SetColorId(int colorId) { mColorId = colorId; }

    // Bear points are the load of equipment that the hero can carry.
    int GetBearPoint() const { return mBearPoint; }
    void SetBearPoint(int points) { mBearPoint = points; }
    int GetMaxBearPoint() const { return mMaxBearPoint; }
    int GetEquipUsedBearPoint() const;

    std::uint32_t GetStatus() const { return mStatus; }
    void SetStatus(std::uint32_t status) { mStatus = status; }
    bool HeroCanRecruit() const { return hasStatus(HeroStatusBit::CanRecruit); }
    bool HeroIsSprite() const { return hasStatus(HeroStatusBit::Sprite); }
    // The guardian of a wood base.
    bool isWoodHero() const;

    int GetPhysicAttack() const { return mPhysicAttack; }
    void SetPhysicAttack(int value) { mPhysicAttack = value; }
    int GetMagicAttack() const { return mMagicAttack; }
    void SetMagicAttack(int value) { mMagicAttack = value; }
    int GetPhysicDefence() const { return mPhysicDefence; }
    void SetPhysicDefence(int value) { mPhysicDefence = value; }
    int GetMagicDefence() const { return mMagicDefence; }
    void SetMagicDefence(int value) { mMagicDefence = value; }
    int GetHP() const { return mHp; }
    void SetHP(int value) { mHp = value; }
    int GetMaxHP() const { return mMaxHp; }
    void SetMaxHP(int value) { mMaxHp = value; }
    int GetMP() const { return mMp; }
    void SetMP(int value) { mMp = value; }
    int GetMaxMP() const { return mMaxMp; }
    void SetMaxMP(int value) { mMaxMp = value; }
    int GetHit() const { return mHit; }
    void SetHit(int value) { mHit = value; }
    int GetDodge() const { return mDodge; }
    void SetDodge(int value) { mDodge = value; }

    // Every hero has two skill slots, whatever a message counts.
    int GetSkillCount() const { return kSkillSlots; }
    void SetSkillCount(int /*count*/) {}
    ObjectSkill* GetSkill(int slot) const;
    // Replaces the slot's skill object; the pool's selected skill follows.
    void SetSkill(int slot, int skillId);
    bool IsSkillMasterSchool() const;

    ItemEquip* GetEquip(int slot) const;
    // The worn equipment, without the empty slots.
    std::vector<ItemEquip*> GetEquips() const;
    // With `fromBag` the identity names an item of the own bag. Another player's bag is not known, so there the low
    // word is a table id, and the hero gets an item of its own.
    void SetEquip(int slot, X_GUID guid, bool fromBag);
    bool ISEquiped(const Item* item) const;
    bool ISEquipedByTableID(const Item* item) const;
    int getEquipAddAttack() const;
    int getEquipAddDefense() const;
    int getEquipAddMP() const;
    int getEquipAddHP() const;
    int getEquipAddSpeed() const;

    // These are empty for a hero without a row.
    std::string GetName() const;
    std::string GetHeadIcon() const;
    std::string GetBody() const;
    std::string GetRecruitIcon() const { return GetBody(); }
    static std::string getIconById(int heroId);
    // The picture of the frame around the head.
    std::string getHeroColor() const;

private:
    struct EquipSlot {
        // A resent item list replaces the bag's item objects; the identity finds the successor.
        X_GUID bagItem;
        mutable Handle<Item> item;
    };

    bool hasStatus(HeroStatusBit bit) const;
    void updateMaxBearPoint();
    void emptySlot(EquipSlot& slot);

    int mTableId = -1;
    Row mRow;
    bool mHasServerData = false;
    EM_HERO_CONTAINER_TYPE mContainer = EM_HERO_CONTAINER_TYPE::None;
    int mPos = -1;

    int mLevel = 1;
    int mExp = 0;
    int mGrowRate = 0;
    EM_HERO_QUALITY_TYPE mQuality = EM_HERO_QUALITY_TYPE::F;
    int mColorId = 1;
    int mBearPoint = 0;
    int mMaxBearPoint = 0;
    std::uint32_t mStatus = 0;

    int mPhysicAttack = 0;
    int mMagicAttack = 0;
    int mPhysicDefence = 0;
    int mMagicDefence = 0;
    int mHp = 0;
    int mMaxHp = 0;
    int mMp = 0;
    int mMaxMp = 0;
    int mHit = 0;
    int mDodge = 0;

    std::array<Handle<ObjectSkill>, kSkillSlots> mSkills;
    std::array<EquipSlot, kEquipSlots> mEquips;
};

// The identities of a team, place by place; none where the place is empty.
TeamGuids guidsOf(const std::vector<ObjectHero*>& team);
