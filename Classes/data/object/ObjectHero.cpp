/*
 * Fills a hero from its table row and then, where the server describes it, from the record that
 * overrides the row. Skills are objects that the hero creates in the object manager and has to
 * destroy there; an equipment slot either names an item of the bag or holds an item made for this
 * hero, and emptySlot() tells the two apart. The equipment totals go through GetEquips(), which
 * looks items up as needed. Level and quality change through their setters, so that the maximum of
 * bear points keeps up.
 */
#include "data/object/ObjectHero.h"

#include <algorithm>

#include "core/FigurePicture.h"
#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "data/DataPool.h"
#include "data/item/ItemEquip.h"
#include "data/object/ObjectManager.h"
#include "data/object/ObjectSkill.h"
#include "data/rules/GameHelper.h"
#include "server/Common/Packets/Hero/HeroAttrData.h"

namespace {

constexpr int kLastOrdinaryHeroId = 1000;
constexpr int kFirstSchoolSkillLevel = 4;
constexpr int kLastSchoolSkillLevel = 6;

bool isValid(EM_HERO_QUALITY_TYPE quality) {
    return quality >= EM_HERO_QUALITY_TYPE::F && quality <= EM_HERO_QUALITY_TYPE::A;
}

template <class Value>
int sumOver(const std::vector<ItemEquip*>& equips, Value valueOf) {
    int sum = 0;
    for (const ItemEquip* equip : equips) sum += valueOf(*equip);
    return sum;
}

}  // namespace

void ObjectHero::Release() {
    // The manager's registry owns the skills, so they would outlive the hero if they were not
    // destroyed here.
    for (ObjectSkill* skill : mSkills) objectManager().DestroyObject(skill);
    for (EquipSlot& slot : mEquips) emptySlot(slot);
}

bool ObjectHero::SetTableID(int heroId) {
    mTableId = heroId;
    mRow = findRow(TableId::HeroAttr, heroId);
    // For an unknown id the new id and the empty row stay set, while level, values and skills keep
    // what they had.
    if (!mRow) return false;

    SetLevel(mRow.integer(HeroAttr::Level));
    mExp = mRow.integer(HeroAttr::Exp);
    SetQuality(static_cast<EM_HERO_QUALITY_TYPE>(mRow.integer(HeroAttr::Quality)));
    mPhysicAttack = mRow.integer(HeroAttr::PhysicAttack);
    mMagicAttack = mRow.integer(HeroAttr::MagicAttack);
    mPhysicDefence = mRow.integer(HeroAttr::PhysicDefence);
    mMagicDefence = mRow.integer(HeroAttr::MagicDefence);
    mHp = mMaxHp = mRow.integer(HeroAttr::Hp);
    mMp = mMaxMp = mRow.integer(HeroAttr::Mp);
    mHit = mRow.integer(HeroAttr::Hit);
    mDodge = mRow.integer(HeroAttr::Dodge);
    mGrowRate = mRow.integer(HeroAttr::GrowRate);
    mBearPoint = mRow.integer(HeroAttr::BearPoint);
    SetSkill(0, mRow.integer(HeroAttr::Skill1));
    SetSkill(1, mRow.integer(HeroAttr::Skill2));
    return true;
}

void ObjectHero::setServerData(const HeroAttrData* record, bool fromBag) {
    if (!record) return;

    // The table comes first, so that the record's values replace the table's. The result is not
    // needed: a hero without a row still takes the record.
    SetTableID(record->tableId);
    SetLevel(record->level);
    mExp = record->experience;
    mGrowRate = record->growRate;
    mBearPoint = record->bearPoints;
    SetQuality(static_cast<EM_HERO_QUALITY_TYPE>(record->quality));
    mStatus = static_cast<std::uint32_t>(record->status);
    mPhysicAttack = record->physicAttack;
    mMagicAttack = record->magicAttack;
    mPhysicDefence = record->physicDefence;
    mMagicDefence = record->magicDefence;
    mHp = record->hp;
    mMaxHp = record->maxHp;
    mMp = record->mp;
    mMaxMp = record->maxMp;
    mHit = record->hit;
    mDodge = record->dodge;
    for (int slot = 0; const int skillId : record->skills) SetSkill(slot++, skillId);
    for (int slot = 0; const X_GUID item : record->equipment) SetEquip(slot++, item, fromBag);
    mColorId = record->colorId;
    mHasServerData = true;
}

void ObjectHero::SetLevel(int level) {
    mLevel = level;
    updateMaxBearPoint();
}

int ObjectHero::GetMaxExpWithLevel(int level) const {
    // The lower limit of 1 lets callers divide by the result.
    return std::max(GameHelper::GetHeroExpByLevel(level == -1 ? mLevel : level), 1);
}

EM_HERO_QUALITY_TYPE ObjectHero::GetQuality() const {
    return isValid(mQuality) ? mQuality : EM_HERO_QUALITY_TYPE::F;
}

void ObjectHero::SetQuality(EM_HERO_QUALITY_TYPE quality) {
    mQuality = quality;
    updateMaxBearPoint();
}

void ObjectHero::updateMaxBearPoint() {
    // The raw quality is tested here, so a number such as 9 gives 0, although GetQuality() reports
    // F for it.
    mMaxBearPoint = isValid(mQuality) ? GameHelper::GetMaxBearPoint(mLevel, GetQualityNumber()) : 0;
}

bool ObjectHero::hasStatus(HeroStatusBit bit) const {
    return IsUpdateFlagSet(mStatus, static_cast<int>(bit));
}

bool ObjectHero::isWoodHero() const {
    // A row key of 1000 is still an ordinary hero, 1001 is a wood hero.
    return mRow.key() > kLastOrdinaryHeroId;
}

ObjectSkill* ObjectHero::GetSkill(int slot) const {
    return slot >= 0 && slot < kSkillSlots ? mSkills[slot].get() : nullptr;
}

void ObjectHero::SetSkill(int slot, int skillId) {
    if (slot < 0 || slot >= kSkillSlots) return;
    Handle<ObjectSkill>& skill = mSkills[slot];
    Handle<ObjectSkill>& selected = dataPool().m_pSelectSkill;
    // This has to be noted before the old skill is destroyed. Without the first test, an empty
    // slot would match an empty selection and the new skill would become selected.
    const bool wasSelected = skill && skill == selected;

    ObjectManager& objects = objectManager();
    objects.DestroyObject(skill);
    skill = objects.create<ObjectSkill>(kNoGuid);
    if (!skill) return;
    skill->SetOwner(this);
    if (!skill->SetTableId(skillId)) objects.DestroyObject(skill);

    if (wasSelected) selected = skill;
}

bool ObjectHero::IsSkillMasterSchool() const {
    return std::ranges::any_of(mSkills, [](const ObjectSkill* skill) {
        // One skill of level 4, 5 or 6 is enough; empty slots are passed over.
        return skill && skill->GetLevel() >= kFirstSchoolSkillLevel && skill->GetLevel() <= kLastSchoolSkillLevel;
    });
}

ItemEquip* ObjectHero::GetEquip(int slot) const {
    if (slot < 0 || slot >= kEquipSlots) return nullptr;
    const EquipSlot& worn = mEquips[slot];
    // The lookup waits until the item is asked for and is repeated while it fails, so a hero may
    // be described before its item is created. The handle is mutable because this method is const.
    if (!worn.item) worn.item = objectManager().FindItem(worn.bagItem);
    return dynamic_cast<ItemEquip*>(worn.item.get());
}

std::vector<ItemEquip*> ObjectHero::GetEquips() const {
    std::vector<ItemEquip*> equips;
    for (int slot = 0; slot < kEquipSlots; ++slot) {
        if (ItemEquip* equip = GetEquip(slot)) equips.push_back(equip);
    }
    return equips;
}

void ObjectHero::SetEquip(int slot, X_GUID guid, bool fromBag) {
    if (slot < 0 || slot >= kEquipSlots) return;
    EquipSlot& worn = mEquips[slot];
    emptySlot(worn);
    if (fromBag) {
        worn.bagItem = guid;
    } else if (!guid.isNone()) {
        // bagItem stays none here, which is how emptySlot() later knows the item as the hero's
        // own.
        worn.item = objectManager().CreateItem(static_cast<int>(guid.low));
    }
}

void ObjectHero::emptySlot(EquipSlot& slot) {
    // SetEquip() stores bagItem only for items of the bag, so none means that the item, if there
    // is one, was made for this hero and goes with it. An item of the bag must stay, since the
    // player still has it.
    const bool madeForThisHero = slot.bagItem.isNone();
    if (madeForThisHero) objectManager().DestroyItem(slot.item);
    slot = {};
}

bool ObjectHero::ISEquiped(const Item* item) const {
    // A null item gives false, because GetEquips() leaves out the empty slots.
    return std::ranges::any_of(GetEquips(), [&](const Item* worn) { return worn == item; });
}

bool ObjectHero::ISEquipedByTableID(const Item* item) const {
    return item &&
           std::ranges::any_of(GetEquips(), [&](const Item* worn) { return worn->GetTableId() == item->GetTableId(); });
}

int ObjectHero::GetEquipUsedBearPoint() const {
    return sumOver(GetEquips(), [](const ItemEquip& e) { return e.getBearPoint(); });
}

int ObjectHero::getEquipAddAttack() const {
    // A piece with attack 20 and an added 5, worn with a plain one of attack 10, gives 35.
    return sumOver(GetEquips(), [](const ItemEquip& e) { return e.getAttack() + e.getAddAttr(EM_ATTRIBUTE::Attack); });
}

int ObjectHero::getEquipAddDefense() const {
    return sumOver(GetEquips(),
                   [](const ItemEquip& e) { return e.getDefense() + e.getAddAttr(EM_ATTRIBUTE::Defence); });
}

int ObjectHero::getEquipAddMP() const {
    return sumOver(GetEquips(), [](const ItemEquip& e) { return e.getMP(); });
}

int ObjectHero::getEquipAddHP() const {
    return sumOver(GetEquips(), [](const ItemEquip& e) { return e.getHP() + e.getAddAttr(EM_ATTRIBUTE::Hp); });
}

int ObjectHero::getEquipAddSpeed() const {
    return sumOver(GetEquips(), [](const ItemEquip& e) { return e.getAddAttr(EM_ATTRIBUTE::Speed); });
}

std::string ObjectHero::GetName() const {
    return mRow.text(HeroAttr::Name);
}

std::string ObjectHero::GetHeadIcon() const {
    return headPicture(mRow.text(HeroAttr::Picture));
}

std::string ObjectHero::GetBody() const {
    return bodyPicture(mRow.text(HeroAttr::Picture));
}

std::string ObjectHero::getIconById(int heroId) {
    return headPicture(findRow(TableId::HeroAttr, heroId).text(HeroAttr::Picture));
}

std::string ObjectHero::getHeroColor() const {
    return GameHelper::GetHeroColorById(mColorId);
}

TeamGuids guidsOf(const std::vector<ObjectHero*>& team) {
    TeamGuids guids;
    // Heroes beyond the array's size are dropped, and a shorter team or a null hero leaves the
    // default identity in its place.
    for (std::size_t place = 0; place < std::min(team.size(), guids.size()); ++place) {
        if (team[place]) guids[place] = team[place]->GetGUID();
    }
    return guids;
}
