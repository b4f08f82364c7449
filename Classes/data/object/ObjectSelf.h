// The logged-in player, who also holds the three heroes on offer for recruitment.
#pragma once

#include <optional>
#include <vector>

#include "data/object/ObjectPlayer.h"

class ObjectSelf final : public ObjectPlayer {
public:
    static constexpr OBJECT_TYPE kType = OBJECT_TYPE::Self;
    using Factory = ObjectFactoryOf<ObjectSelf>;

    explicit ObjectSelf(X_GUID guid);
    void Tick(unsigned elapsed) override;

    bool SwapHero(int slotA, EM_HERO_CONTAINER_TYPE containerA, int slotB, EM_HERO_CONTAINER_TYPE containerB) override;

    // Nothing when no paid recruit is left.
    std::optional<int> getRecruitHeroCostGold() const;
    // The price of new offers once the free refreshes are used up.
    static int getFreshHeroMoney();

    ObjectHero* getHeroWithTableid(int heroId) const;
    std::vector<ObjectHero*> getHeroWithEquip(int equipId) const;
    bool HeroIsBattle(const ObjectHero* hero) const;
};
