// The owner of every player, hero, skill and item, and of the display copies that show what the player does not own.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "data/item/ItemInfo.h"
#include "data/object/ObjectFactory.h"
#include "server/Common/GameDefine.h"

class Item;
class ItemEquip;
class ObjectHero;
class ObjectSelf;
enum class EquipSubClass;

class ObjectManager {
public:
    ObjectManager();
    ~ObjectManager();

    // Until then, no object can be created.
    void Initial();
    void Tick(unsigned elapsed);

    // Null before the role is known.
    ObjectSelf* getSelf() const;

    // The object of that type and identity, made if need be. A self of another identity is destroyed and replaced.
    Object* CreateObject(OBJECT_TYPE type, X_GUID guid);
    // The self is found under any identity, skills and farms under their index.
    Object* FindInstance(OBJECT_TYPE type, X_GUID key) const;
    void DestroyObject(Object* object);
    // Destroys the other players, with their heroes.
    void cleanPlayerMap();

    // The same by class, as in find<ObjectHero>(guid).
    template <class T>
    T* create(X_GUID guid) {
        return static_cast<T*>(CreateObject(T::kType, guid));
    }
    template <class T>
    T* find(X_GUID key) const {
        return static_cast<T*>(FindInstance(T::kType, key));
    }

    // The heroes of a team, made if need be; null for the empty places.
    std::array<Handle<ObjectHero>, kTeamSize> createTeam(const TeamGuids& team);

    // Null for a table id of no known class.
    Item* CreateItem(int tableId, X_GUID guid = kNoGuid);
    Item* FindItem(unsigned index) const;
    Item* FindItem(X_GUID guid) const;
    void DestroyItem(Item* item);
    void DestroyItem(unsigned index);

    ObjectHero* CreateFakeHero(int heroId);
    ObjectHero* FindFakeHero(int heroId) const;
    ItemEquip* CreateFakeItem(int equipId);
    ItemEquip* FindFakeItem(int equipId) const;

    // The own heroes, then a display hero for each of the others, both by table id.
    std::vector<ObjectHero*> getGameHeroes() const;
    // One entry per kind of equipment: the owned kinds first, with their copies counted, then display items.
    std::vector<ItemEquip*> getGameEquipsWithType(EquipSubClass subClass) const;
    // What the hero could put on, lightest first, then what it wears, heaviest first.
    std::vector<ItemEquip*> getHeroCanUseEquips(const ObjectHero* hero) const;
    // Whether the player owns a hero of the same table id.
    bool HasGotHero(const ObjectHero* hero) const;

    // For an item known only by its table id; nothing when no table has it.
    static std::optional<ItemInfo> getItemInfoById(int tableId);

private:
    using Registry = std::map<X_GUID, std::unique_ptr<Object>>;

    ObjectFactoryManager mFactories;
    std::map<OBJECT_TYPE, Registry> mObjects;
    std::map<unsigned, std::unique_ptr<Item>> mItems;
    std::map<int, std::unique_ptr<ObjectHero>> mFakeHeroes;
    std::map<int, std::unique_ptr<ItemEquip>> mFakeItems;
};
