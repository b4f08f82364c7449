/*
 * Owns the game's objects and hands out plain pointers to them. Registered objects are kept by
 * type and key and are made and released through the factories, so Initial() has to run before
 * CreateObject(). Items have their own map by running index, and display heroes and display
 * equipment sit in two more maps by table id. The lists for the screens combine the player's own
 * things with those display objects.
 */
#include "data/object/ObjectManager.h"

#include <algorithm>
#include <utility>

#include "data/DataPool.h"
#include "data/item/ItemCommon.h"
#include "data/item/ItemEquip.h"
#include "data/item/ItemGem.h"
#include "data/item/ItemTask.h"
#include "data/item/SelfBagData.h"
#include "data/object/ObjectFarm.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectMonster.h"
#include "data/object/ObjectSelf.h"
#include "data/object/ObjectSkill.h"

namespace {

// These outlive the manager, so that an index is never given twice.
unsigned nextItemIndex = 0;
unsigned nextSkillIndex = 0;
unsigned nextFarmIndex = 0;

// There is one self, whatever its identity.
constexpr X_GUID kSelfKey = kNoGuid;

void giveIndex(Object& object) {
    if (auto* skill = dynamic_cast<ObjectSkill*>(&object)) skill->SetSkillIndex(nextSkillIndex++);
    if (auto* farm = dynamic_cast<ObjectFarm*>(&object)) farm->SetFarmIndex(nextFarmIndex++);
}

// Heroes create their skills without an identity, so the running index takes its place; under
// GetGUID() those skills would share one entry.
X_GUID keyOf(const Object& object) {
    switch (object.GetObjectType()) {
        case OBJECT_TYPE::Self: return kSelfKey;
        case OBJECT_TYPE::Skill: return X_GUID(static_cast<const ObjectSkill&>(object).GetSkillIndex());
        case OBJECT_TYPE::Farm: return X_GUID(static_cast<const ObjectFarm&>(object).GetFarmIndex());
        default: return object.GetGUID();
    }
}

template <class Key, class T>
T* lookUp(const std::map<Key, std::unique_ptr<T>>& objects, Key key) {
    const auto found = objects.find(key);
    return found == objects.end() ? nullptr : found->second.get();
}

std::unique_ptr<Item> makeItem(ItemClass itemClass, X_GUID guid) {
    switch (itemClass) {
        case ItemClass::Equip: return std::make_unique<ItemEquip>(guid);
        case ItemClass::Gem: return std::make_unique<ItemGem>(guid);
        case ItemClass::Common: return std::make_unique<ItemCommon>(guid);
        case ItemClass::Task: return std::make_unique<ItemTask>(guid);
    }
    return nullptr;
}

bool isOwned(const Item* item) {
    return item->GetItemVectorType() == EM_ITEM_CONTAINER_TYPE::EquipBag;
}

bool __heroSort(const ObjectHero* a, const ObjectHero* b) {
    return a->GetTableID() < b->GetTableID();
}

bool __equipSort1(const ItemEquip* a, const ItemEquip* b) {
    return a->getBearPoint() < b->getBearPoint();
}

bool __equipSortNormal(const ItemEquip* a, const ItemEquip* b) {
    // Owned pieces come first, then the heavier ones: owned 3, owned 8 and display 9 are listed as
    // 8, 3, 9.
    return isOwned(a) != isOwned(b) ? isOwned(a) : a->getBearPoint() > b->getBearPoint();
}

// Advanced equipment is listed by the same rule.
bool __equipSortMatral(const ItemEquip* a, const ItemEquip* b) {
    return isOwned(a) != isOwned(b) ? isOwned(a) : a->GetLevel() < b->GetLevel();
}

}  // namespace

ObjectManager::ObjectManager() = default;
ObjectManager::~ObjectManager() = default;

void ObjectManager::Initial() {
    mFactories.RegisterFactory(ObjectPlayer::Factory::__getFactory());
    mFactories.RegisterFactory(ObjectMonster::Factory::__getFactory());
    mFactories.RegisterFactory(ObjectSelf::Factory::__getFactory());
    mFactories.RegisterFactory(ObjectHero::Factory::__getFactory());
    mFactories.RegisterFactory(ObjectSkill::Factory::__getFactory());
    mFactories.RegisterFactory(ObjectFarm::Factory::__getFactory());
}

void ObjectManager::Tick(unsigned elapsed) {
    if (ObjectSelf* self = getSelf()) self->Tick(elapsed);
}

ObjectSelf* ObjectManager::getSelf() const {
    return find<ObjectSelf>(kSelfKey);
}

Object* ObjectManager::CreateObject(OBJECT_TYPE type, X_GUID guid) {
    if (Object* existing = FindInstance(type, guid)) {
        // Creating an existing object again returns it as it is. The self is found whatever its
        // identity, so a different identity has to be noticed here and the old self destroyed
        // first.
        if (type != OBJECT_TYPE::Self || existing->GetGUID() == guid) return existing;
        DestroyObject(existing);
    }

    std::unique_ptr<Object> object = mFactories.CreateInstance(type, guid);
    if (!object) return nullptr;
    // keyOf() reads the index of a skill or farm, so the index has to be given before the object
    // is stored.
    giveIndex(*object);
    std::unique_ptr<Object>& entry = mObjects[type][keyOf(*object)];
    entry = std::move(object);
    return entry.get();
}

Object* ObjectManager::FindInstance(OBJECT_TYPE type, X_GUID key) const {
    const auto registry = mObjects.find(type);
    return registry == mObjects.end() ? nullptr : lookUp(registry->second, type == OBJECT_TYPE::Self ? kSelfKey : key);
}

void ObjectManager::DestroyObject(Object* object) {
    // Items and display heroes are objects too, but not registered ones.
    if (!object || FindInstance(object->GetObjectType(), keyOf(*object)) != object) return;
    // The entry is taken out before Release() runs, so a lookup made meanwhile no longer finds the
    // object. The extracted node keeps it alive until the factory takes it over.
    auto entry = mObjects[object->GetObjectType()].extract(keyOf(*object));
    mFactories.DestroyInstance(std::move(entry.mapped()));
}

void ObjectManager::cleanPlayerMap() {
    // Each step starts at begin() again, because DestroyObject() removes the entry and an iterator
    // to it would be invalid.
    const Registry& players = mObjects[OBJECT_TYPE::Player];
    while (!players.empty()) DestroyObject(players.begin()->second.get());
}

std::array<Handle<ObjectHero>, kTeamSize> ObjectManager::createTeam(const TeamGuids& team) {
    std::array<Handle<ObjectHero>, kTeamSize> heroes;
    std::ranges::transform(team, heroes.begin(),
                           [this](X_GUID hero) { return hero.isNoneOrZero() ? nullptr : create<ObjectHero>(hero); });
    return heroes;
}

// Unlike CreateObject(), this does not look for an item with the same identity, so each successful
// call makes a new one. A table id of no known class gives null and uses up no index.
Item* ObjectManager::CreateItem(int tableId, X_GUID guid) {
    std::unique_ptr<Item> item = makeItem(itemClassOf(tableId), guid);
    if (!item) return nullptr;
    const unsigned index = nextItemIndex++;
    item->SetItemIndex(index);
    item->SetTableId(tableId);
    return (mItems[index] = std::move(item)).get();
}

Item* ObjectManager::FindItem(unsigned index) const {
    return lookUp(mItems, index);
}

Item* ObjectManager::FindItem(X_GUID guid) const {
    if (guid.isNone()) return nullptr;
    // The map runs in order of index, so of two items with one identity the older is found. Items
    // without an identity would match each other, hence the test above.
    for (const auto& [index, item] : mItems) {
        if (item->GetGUID() == guid) return item.get();
    }
    return nullptr;
}

void ObjectManager::DestroyItem(Item* item) {
    if (item) DestroyItem(item->GetItemIndex());
}

void ObjectManager::DestroyItem(unsigned index) {
    // Items do not go through the factories, so Release() is not called; an index that is no
    // longer there is ignored.
    mItems.erase(index);
}

ObjectHero* ObjectManager::CreateFakeHero(int heroId) {
    // A new id gets an empty entry that is filled below, so later calls return the same object. An
    // id without a table row gets a display hero too.
    std::unique_ptr<ObjectHero>& hero = mFakeHeroes[heroId];
    if (!hero) {
        hero = std::make_unique<ObjectHero>(kNoGuid);
        hero->SetTableID(heroId);
    }
    return hero.get();
}

ObjectHero* ObjectManager::FindFakeHero(int heroId) const {
    return lookUp(mFakeHeroes, heroId);
}

ItemEquip* ObjectManager::CreateFakeItem(int equipId) {
    std::unique_ptr<ItemEquip>& item = mFakeItems[equipId];
    if (!item) {
        item = std::make_unique<ItemEquip>(kNoGuid);
        item->SetTableId(equipId);
    }
    return item.get();
}

ItemEquip* ObjectManager::FindFakeItem(int equipId) const {
    return lookUp(mFakeItems, equipId);
}

std::vector<ObjectHero*> ObjectManager::getGameHeroes() const {
    std::vector<ObjectHero*> heroes = ownPlayer().getHeroes();
    std::ranges::stable_sort(heroes, __heroSort);
    // Display heroes follow in order of table id: own heroes 7 and 3 with display heroes 2, 3 and
    // 5 give 3, 7, 2, 5.
    for (const auto& [heroId, hero] : mFakeHeroes) {
        if (!HasGotHero(hero.get())) heroes.push_back(hero.get());
    }
    return heroes;
}

std::vector<ItemEquip*> ObjectManager::getGameEquipsWithType(EquipSubClass subClass) const {
    std::vector<ItemEquip*> list;
    const auto listed = [&list](const Item* item) {
        const auto found = std::ranges::find(list, item->GetTableId(), &Item::GetTableId);
        return found == list.end() ? nullptr : *found;
    };

    for (ItemEquip* equip : bagData().getEquips()) {
        if (equip->GetSubClass() != subClass) continue;
        // Only the first copy is listed, and it carries the count: three copies of one id give one
        // entry with 3. The count restarts at 1 in each build, so an earlier list leaves nothing
        // behind.
        if (ItemEquip* first = listed(equip)) {
            first->SetCounterNum(first->GetCounterNum() + 1);
        } else {
            equip->SetCounterNum(1);
            list.push_back(equip);
        }
    }
    // A display item fills in for a table id that the player lacks; its counter is not touched
    // here.
    for (const auto& [equipId, equip] : mFakeItems) {
        if (equip->GetSubClass() == subClass && !listed(equip.get())) list.push_back(equip.get());
    }

    std::ranges::stable_sort(list, subClass == EquipSubClass::Normal ? __equipSortNormal : __equipSortMatral);
    return list;
}

std::vector<ItemEquip*> ObjectManager::getHeroCanUseEquips(const ObjectHero* hero) const {
    if (!hero) return {};

    std::vector<ItemEquip*> list = bagData().getEquips();
    std::erase_if(list, [&](const ItemEquip* equip) {
        // Pieces marked as worn are dropped whoever wears them; those of this hero are added at
        // the end.
        return equip->isMaterial() || equip->isEquiped() || (equip->isBindEquip() && !equip->isHeroBindEquip(hero));
    });
    std::ranges::stable_sort(list, __equipSort1);

    std::vector<ItemEquip*> worn = hero->GetEquips();
    std::ranges::stable_sort(worn, __equipSort1);
    // Free pieces run from light to heavy and worn ones from heavy to light: free 5 and 2 with
    // worn 3 and 8 give 2, 5, 8, 3.
    list.insert(list.end(), worn.rbegin(), worn.rend());
    return list;
}

bool ObjectManager::HasGotHero(const ObjectHero* hero) const {
    return hero && ownPlayer().getHeroWithTableid(hero->GetTableID());
}

std::optional<ItemInfo> ObjectManager::getItemInfoById(int tableId) {
    // makeItem() splits by the same classes, so a new class needs a case in both, or it ends in
    // nullopt here and in null there.
    switch (itemClassOf(tableId)) {
        case ItemClass::Equip: return Item::getEquipInfoById(tableId);
        case ItemClass::Gem: return Item::getGemItemInfoById(tableId);
        case ItemClass::Common: return Item::getCommonItemInfoById(tableId);
        case ItemClass::Task: return Item::getQuestItemInfoById(tableId);
    }
    return std::nullopt;
}
