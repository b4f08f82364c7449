// A player: their values and their heroes. A slot or container that the player lacks is ignored, or reads as empty.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "data/object/ObjectFactory.h"
#include "data/object/PlayerData.h"
#include "server/Common/GameDefine.h"

class ObjectPlayer : public Object {
public:
    static constexpr OBJECT_TYPE kType = OBJECT_TYPE::Player;
    using Factory = ObjectFactoryOf<ObjectPlayer>;

    explicit ObjectPlayer(X_GUID guid) : ObjectPlayer(kType, guid) {}
    // Destroys the player's heroes.
    void Release() override;

    PlayerData& GetPlayerData() { return mData; }
    const PlayerData& GetPlayerData() const { return mData; }

    void Add_Hero(int slot, EM_HERO_CONTAINER_TYPE container, ObjectHero* hero, bool destroyOld);
    void Del_Hero(int slot, EM_HERO_CONTAINER_TYPE container, bool destroy);
    // Only the own player's heroes change places.
    virtual bool SwapHero(int slotA, EM_HERO_CONTAINER_TYPE containerA, int slotB, EM_HERO_CONTAINER_TYPE containerB);

    // The number of slots in use, empty ones included.
    int GetHeroVectorSize(EM_HERO_CONTAINER_TYPE container = EM_HERO_CONTAINER_TYPE::HeroList) const;
    void SetHeroVectorSize(unsigned size, EM_HERO_CONTAINER_TYPE container);
    ObjectHero* getHero(int slot, EM_HERO_CONTAINER_TYPE container = EM_HERO_CONTAINER_TYPE::HeroList) const;
    // In slot order, without the empty slots.
    std::vector<ObjectHero*> getHeroes(EM_HERO_CONTAINER_TYPE container = EM_HERO_CONTAINER_TYPE::HeroList) const;
    int getHeroNum(EM_HERO_CONTAINER_TYPE container = EM_HERO_CONTAINER_TYPE::HeroList) const;

protected:
    ObjectPlayer(OBJECT_TYPE type, X_GUID guid);
    void addContainer(EM_HERO_CONTAINER_TYPE container, std::size_t capacity);
    // Puts the hero into the slot and answers the hero that it replaces; nothing when there is no such slot.
    std::optional<ObjectHero*> placeHero(int slot, EM_HERO_CONTAINER_TYPE container, ObjectHero* hero);

private:
    struct Container {
        std::vector<Handle<ObjectHero>> slots;
        int size = 0;
    };

    Handle<ObjectHero>* findSlot(int slot, EM_HERO_CONTAINER_TYPE container);
    bool holds(const ObjectHero* hero) const;

    PlayerData mData;
    std::map<EM_HERO_CONTAINER_TYPE, Container> mContainers;
};
