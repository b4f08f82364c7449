/*
 * Keeps a player's heroes in containers whose capacity is set by addContainer and whose size, the
 * slots in use, is set separately. Writes go through placeHero, which accepts a slot up to the
 * capacity, while getHero and getHeroes read only up to the size. A hero placed at or past the
 * size is therefore held, but not seen until SetHeroVectorSize takes in its slot.
 */
#include "data/object/ObjectPlayer.h"

#include <algorithm>
#include <optional>
#include <span>

#include "data/DataPool.h"
#include "data/activity/QuJingData.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectManager.h"

ObjectPlayer::ObjectPlayer(OBJECT_TYPE type, X_GUID guid) : Object(type, guid) {
    addContainer(EM_HERO_CONTAINER_TYPE::HeroList, kMaxHeroes);
}

void ObjectPlayer::addContainer(EM_HERO_CONTAINER_TYPE container, std::size_t capacity) {
    mContainers[container].slots.resize(capacity);
}

void ObjectPlayer::Release() {
    for (const auto& [type, container] : mContainers) {
        // Covers the whole capacity, so heroes in slots beyond the size are destroyed as well.
        for (ObjectHero* hero : container.slots) objectManager().DestroyObject(hero);
    }
}

void ObjectPlayer::Add_Hero(int slot, EM_HERO_CONTAINER_TYPE container, ObjectHero* hero, bool destroyOld) {
    const std::optional<ObjectHero*> old = placeHero(slot, container, hero);
    // Nothing at all means that there is no such slot. A null hero means that the slot was empty,
    // and the new hero is still reported below.
    if (!old) return;
    // A hero who has been listed in a new slot lives on there.
    if (destroyOld && !holds(*old)) objectManager().DestroyObject(*old);
    if (hero && container == EM_HERO_CONTAINER_TYPE::HeroList) quJingData().HandlerNewHero(hero);
}

void ObjectPlayer::Del_Hero(int slot, EM_HERO_CONTAINER_TYPE container, bool destroy) {
    Add_Hero(slot, container, nullptr, destroy);
}

bool ObjectPlayer::SwapHero(int, EM_HERO_CONTAINER_TYPE, int, EM_HERO_CONTAINER_TYPE) {
    // Nothing moves here; ObjectSelf overrides this with the real exchange.
    return true;
}

int ObjectPlayer::GetHeroVectorSize(EM_HERO_CONTAINER_TYPE container) const {
    const auto found = mContainers.find(container);
    return found == mContainers.end() ? 0 : found->second.size;
}

void ObjectPlayer::SetHeroVectorSize(unsigned size, EM_HERO_CONTAINER_TYPE container) {
    const auto found = mContainers.find(container);
    if (found == mContainers.end()) return;
    // A size of 5 for 3 slots becomes 3. Shrinking hides the heroes past the new size but leaves
    // them in their slots.
    found->second.size = static_cast<int>(std::min<std::size_t>(size, found->second.slots.size()));
}

ObjectHero* ObjectPlayer::getHero(int slot, EM_HERO_CONTAINER_TYPE container) const {
    // An unknown container has size 0, so every slot is turned away here and at() below cannot
    // throw.
    if (slot < 0 || slot >= GetHeroVectorSize(container)) return nullptr;
    return mContainers.at(container).slots[slot];
}

std::vector<ObjectHero*> ObjectPlayer::getHeroes(EM_HERO_CONTAINER_TYPE container) const {
    const auto found = mContainers.find(container);
    if (found == mContainers.end()) return {};
    return livingIn(std::span(found->second.slots).first(found->second.size));
}

int ObjectPlayer::getHeroNum(EM_HERO_CONTAINER_TYPE container) const {
    return static_cast<int>(getHeroes(container).size());
}

std::optional<ObjectHero*> ObjectPlayer::placeHero(int slot, EM_HERO_CONTAINER_TYPE container, ObjectHero* hero) {
    Handle<ObjectHero>* place = findSlot(slot, container);
    if (!place) return std::nullopt;

    // Read before the slot is overwritten, since the caller decides what becomes of the old hero.
    ObjectHero* old = *place;
    *place = hero;
    if (hero) {
        hero->SetContainerType(container);
        hero->SetPos(slot);
    }
    return old;
}

Handle<ObjectHero>* ObjectPlayer::findSlot(int slot, EM_HERO_CONTAINER_TYPE container) {
    const auto found = mContainers.find(container);
    // Checked against the capacity, not the size, so that slots can be filled before the size is
    // known.
    if (found == mContainers.end() || slot < 0 || slot >= std::ssize(found->second.slots)) return nullptr;
    return &found->second.slots[slot];
}

bool ObjectPlayer::holds(const ObjectHero* hero) const {
    return std::ranges::any_of(mContainers, [&](const auto& entry) {
        return std::ranges::any_of(entry.second.slots, [&](const ObjectHero* held) { return held == hero; });
    });
}
