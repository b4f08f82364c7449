/*
 * Extends the player with a container of recruitment offers, a working hero swap, recruitment
 * prices and hero lookups. The lookups go through getHeroes() with its default container, so a
 * hero who is merely on offer is not found.
 */
#include "data/object/ObjectSelf.h"

#include <algorithm>
#include <limits>

#include "core/Tables.h"
#include "core/table/Columns.h"
#include "core/table/ConfigKey.h"
#include "core/table/TableId.h"
#include "data/item/ItemEquip.h"
#include "data/object/ObjectHero.h"

ObjectSelf::ObjectSelf(X_GUID guid) : ObjectPlayer(kType, guid) {
    addContainer(EM_HERO_CONTAINER_TYPE::RecruitOffers, kMaxRecruitOffers);
}

void ObjectSelf::Tick(unsigned elapsed) {
    GetPlayerData().Tick(elapsed);
}

bool ObjectSelf::SwapHero(int slotA, EM_HERO_CONTAINER_TYPE containerA, int slotB, EM_HERO_CONTAINER_TYPE containerB) {
    // Both slots are checked before either is written, so a refused swap changes nothing. The
    // limit is the size in use, not the capacity.
    if (slotA < 0 || slotA >= GetHeroVectorSize(containerA)) return false;
    if (slotB < 0 || slotB >= GetHeroVectorSize(containerB)) return false;

    ObjectHero* heroA = getHero(slotA, containerA);
    ObjectHero* heroB = getHero(slotB, containerB);
    // The heroes only change places, so nobody has been won.
    placeHero(slotA, containerA, heroB);
    // An empty slot takes part like any other: its null goes one way and the hero the other.
    placeHero(slotB, containerB, heroA);
    return true;
}

std::optional<int> ObjectSelf::getRecruitHeroCostGold() const {
    const int paid = GetPlayerData().paidRecruits;
    // The second test keeps paid + 1 from overflowing. After 1 paid recruit, row 2 gives the
    // price.
    if (paid == PlayerData::kMaxPaidRecruits || paid == std::numeric_limits<int>::max()) return std::nullopt;
    const Row next = findRow(TableId::HeroRecruit, paid + 1);
    if (!next) return std::nullopt;
    return next.integer(HeroRecruit::Cost);
}

int ObjectSelf::getFreshHeroMoney() {
    return configValue(ConfigKey::RecruitRefreshCost);
}

ObjectHero* ObjectSelf::getHeroWithTableid(int heroId) const {
    const std::vector<ObjectHero*> heroes = getHeroes();
    const auto found = std::ranges::find(heroes, heroId, &ObjectHero::GetTableID);
    return found == heroes.end() ? nullptr : *found;
}

std::vector<ObjectHero*> ObjectSelf::getHeroWithEquip(int equipId) const {
    std::vector<ObjectHero*> heroes = getHeroes();
    std::erase_if(heroes, [&](const ObjectHero* hero) {
        return std::ranges::count(hero->GetEquips(), equipId, &Item::GetTableId) == 0;
    });
    return heroes;
}

bool ObjectSelf::HeroIsBattle(const ObjectHero* hero) const {
    // Empty places in the team are null, so without the first test a null hero would match one of
    // them.
    return hero && std::ranges::count(GetPlayerData().GetFightHero(), hero) > 0;
}
