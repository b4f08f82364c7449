/*
 * Applies the server's messages about heroes to the objects in the object manager. A hero list
 * creates the heroes and places them in a player's container, either the player's own or that of
 * the one other player being viewed. Detail messages then find a hero by its GUID and change only
 * the fields they carry, so a hero has to exist before its details can be applied. Deletions and
 * moves work on slots of the player's own containers and are ignored while there is no own player.
 */
#include "net/handlers/HeroHandlers.h"

#include "core/EventSystem.h"
#include "data/DataPool.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectManager.h"
#include "data/object/ObjectSelf.h"
#include "net/handlers/Changes.h"
#include "server/Common/Packets/Hero/HeroPackets.h"

namespace {

using Detail = GCHeroDetailAttrPacket;

// Each field is optional and is set only if carried. Level and quality push the same event, so a
// message with both pushes it twice; a message with level 12 alone calls SetLevel(12), pushes once
// and touches nothing else.
void applyStanding(const Detail& detail, ObjectHero& hero) {
    if (detail.tableId) hero.SetTableID(*detail.tableId);
    if (detail.container) hero.SetContainerType(*detail.container);
    if (detail.slot) hero.SetPos(*detail.slot);
    if (detail.level) {
        hero.SetLevel(*detail.level);
        pushEvent(GAME_EVENT_HEROEVOLVE_UPDATA);
    }
    if (detail.experience) hero.SetExp(*detail.experience);
    if (detail.growRate) hero.SetGrowRate(*detail.growRate);
    if (detail.bearPoints) {
        hero.SetBearPoint(*detail.bearPoints);
        pushEvent(GAME_EVENT_LOADDISTRIBUTE_UPDATA);
    }
    if (detail.quality) {
        hero.SetQuality(static_cast<EM_HERO_QUALITY_TYPE>(*detail.quality));
        pushEvent(GAME_EVENT_HEROEVOLVE_UPDATA);
    }
    if (detail.status) {
        hero.SetStatus(static_cast<std::uint32_t>(*detail.status));
        pushEvent(GAME_EVENT_RECRUIT_UPDATA);
    }
}

// Pushes nothing itself; the events at the end of the detail handler cover these values.
void applyCombatValues(const Detail& detail, ObjectHero& hero) {
    if (detail.physicAttack) hero.SetPhysicAttack(*detail.physicAttack);
    if (detail.magicAttack) hero.SetMagicAttack(*detail.magicAttack);
    if (detail.physicDefence) hero.SetPhysicDefence(*detail.physicDefence);
    if (detail.magicDefence) hero.SetMagicDefence(*detail.magicDefence);
    if (detail.hp) hero.SetHP(*detail.hp);
    if (detail.maxHp) hero.SetMaxHP(*detail.maxHp);
    if (detail.mp) hero.SetMP(*detail.mp);
    if (detail.maxMp) hero.SetMaxMP(*detail.maxMp);
    if (detail.hit) hero.SetHit(*detail.hit);
    if (detail.dodge) hero.SetDodge(*detail.dodge);
}

// The list replaces the skills by position, with the count set before the slots. Ids {11, 12, 13}
// give a count of 3 and fill slots 0, 1 and 2; an empty list sets the count to 0 and still pushes
// both events.
void applySkills(const HeroSkillIds& skills, ObjectHero& hero) {
    hero.SetSkillCount(static_cast<int>(skills.size()));
    int slot = 0;
    for (const int skillId : skills) hero.SetSkill(slot++, skillId);
    pushEvents({GAME_EVENT_SKILLINSPECT_UPDATA, GAME_EVENT_BASE_ACTIVITY_UPDATA});
}

// The position in the list is the equipment slot, so every entry is passed on, even one that names
// no item: skipping it would shift the items after it.
void applyEquipment(const HeroEquipGuids& equipment, ObjectHero& hero) {
    int slot = 0;
    for (const X_GUID item : equipment) hero.SetEquip(slot++, item, true);
}

// Only one other player is kept at a time.
ObjectPlayer* replaceOtherPlayer(X_GUID guid) {
    // Cleaning has to come first, or it would take the new player as well.
    objectManager().cleanPlayerMap();
    return objectManager().create<ObjectPlayer>(guid);
}

}  // namespace

void GCNewHeroListPacketHandler::Execute(const GCNewHeroListPacket& packet) {
    ObjectSelf* self = objectManager().getSelf();
    // While there is no own player, any list counts as another player's.
    const bool own = self && self->GetGUID() == packet.owner;
    ObjectPlayer* player = own ? self : replaceOtherPlayer(packet.owner);
    if (!player) return;

    // The container gets its size before heroes are put into its slots.
    player->SetHeroVectorSize(static_cast<unsigned>(packet.containerSize), packet.container);
    for (const auto& entry : packet.entries) {
        ObjectHero* hero = objectManager().create<ObjectHero>(entry.hero.guid);
        // A hero that could not be created is left out; the others are still added.
        if (!hero) continue;
        hero->setServerData(&entry.hero, own);
        player->Add_Hero(entry.slot, packet.container, hero, false);
    }

    if (packet.container == EM_HERO_CONTAINER_TYPE::HeroList) pushEvent(GAME_EVENT_MAINPAGE_UPDATA);
    if (!own) {
        // Set before the event, so that the screen it opens finds the player to show.
        dataPool().m_pOtherPlayer = player;
        pushEvent(GAME_EVENT_OTHERHEROINFO_SHOW);
    }
}

void GCHeroDetailAttrPacketHandler::Execute(const GCHeroDetailAttrPacket& packet) {
    ObjectHero* hero = objectManager().find<ObjectHero>(packet.hero);
    // Details for a hero not known here are dropped without an event.
    if (!hero) return;

    applyStanding(packet, *hero);
    applyCombatValues(packet, *hero);
    if (packet.skills) applySkills(*packet.skills, *hero);
    if (packet.equipment) applyEquipment(*packet.equipment, *hero);
    if (packet.colorId) hero->SetColorId(*packet.colorId);
    hero->markHasServerData();
    pushEvents({GAME_EVENT_MAINPAGE_UPDATA, GAME_EVENT_HEROUPGRADE_UPDATA, GAME_EVENT_HEROINFO_UPDATA});
}

void GCHeroDeletePacketHandler::Execute(const GCHeroDeletePacket& packet) {
    ObjectSelf* self = objectManager().getSelf();
    if (!self) return;
    for (const auto& entry : packet.entries) self->Del_Hero(entry.slot, packet.container, true);
}

void GCHeroPosChangePacketHandler::Execute(const GCHeroPosChangePacket& packet) {
    ObjectSelf* self = objectManager().getSelf();
    if (!self) return;
    // The swaps build on each other, so their order counts. Within one container holding A, B, C,
    // the pairs (0,1) and (1,2) give B, A, C and then B, C, A. The redraw waits until all are
    // done.
    for (const auto& entry : packet.entries) {
        self->SwapHero(entry.firstSlot, packet.firstContainer, entry.secondSlot, packet.secondContainer);
    }
    pushEvent(GAME_EVENT_MAINPAGE_UPDATA);
}

// Mode and drawn heroes are overwritten together before the result screen is told, so it never
// pairs a new mode with old heroes.
void CGDrawHeroPacketHandler::Execute(const CGDrawHeroPacket& packet) {
    if (!objectManager().getSelf()) return;
    playerData().drawMode = packet.mode;
    playerData().drawnHeroes = packet.heroTableIds;
    pushEvent(GAME_EVENT_SHOW_RESULT);
}
