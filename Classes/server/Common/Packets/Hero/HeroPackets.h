// The hero list and the recruit offers, how heroes change, and the requests that act on them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "server/Common/GameDefine.h"
#include "server/Common/Packet.h"
#include "server/Common/Packets/Hero/HeroAttrData.h"

struct CGAskHeroListPacket final : PacketOf<CGAskHeroListPacket, PacketId::CGAskHeroList> {
    EM_HERO_CONTAINER_TYPE container = EM_HERO_CONTAINER_TYPE::HeroList;

    void fields(Wire& wire) { wire(container); }
};

// Heroes entered a container, the player's own or another player's.
struct GCNewHeroListPacket final : PacketOf<GCNewHeroListPacket, PacketId::GCNewHeroList> {
    // The slot is 16 bits wide here, 8 bits in the delete and position messages, and a full int in
    // the requests. These widths are part of the layout, so the entries cannot share one type.
    struct Entry {
        HeroAttrData hero;
        std::int16_t slot = -1;

        void fields(Wire& wire) { wire(hero, slot); }
    };

    X_GUID owner;
    EM_HERO_CONTAINER_TYPE container = EM_HERO_CONTAINER_TYPE::HeroList;
    int containerSize = 0;
    BoundedList<Entry, kMaxHeroes> entries;

    // The number of entries travels in one byte, so `kMaxHeroes` must not grow beyond 255.
    void fields(Wire& wire) {
        wire(owner, container, containerSize);
        wire.list<std::uint8_t>(entries);
    }
};

// Values of a hero changed. Only those that are set travel, behind a change mask with one bit each from `tableId` on.
struct GCHeroDetailAttrPacket final : PacketOf<GCHeroDetailAttrPacket, PacketId::GCHeroDetailAttr> {
    X_GUID owner;  // not read by the client
    X_GUID hero;
    // An empty optional means unchanged, which is not the same as 0: an `hp` set to 0 does travel.
    // After `CleanUp` all of them are empty, so nothing from an earlier use of the packet is sent
    // again.
    std::optional<int> tableId;
    std::optional<EM_HERO_CONTAINER_TYPE> container;
    std::optional<int> slot;
    std::optional<int> level;
    std::optional<int> experience;
    std::optional<int> growRate;
    std::optional<int> bearPoints;
    std::optional<int> quality;
    std::optional<int> status;
    std::optional<int> physicAttack;
    std::optional<int> magicAttack;
    std::optional<int> physicDefence;
    std::optional<int> magicDefence;
    std::optional<int> hp;
    std::optional<int> maxHp;
    std::optional<int> mp;
    std::optional<int> maxMp;
    std::optional<int> hit;
    std::optional<int> dodge;
    std::optional<HeroSkillIds> skills;
    std::optional<HeroEquipGuids> equipment;
    std::optional<int> colorId;

    // The order of the arguments decides the bits: `tableId` is bit 0, `level` bit 3, `hp` bit 13
    // and `colorId` bit 21. A message with only `level` and `hp` set has the mask 8 + 8192 = 8200.
    // Inserting a value in the middle would move the bits of all that follow it.
    void fields(Wire& wire) {
        wire(owner, hero);
        wire.masked(tableId, container, slot, level, experience, growRate, bearPoints, quality, status, physicAttack,
                    magicAttack, physicDefence, magicDefence, hp, maxHp, mp, maxMp, hit, dodge, skills, equipment,
                    colorId);
    }
};

// The container is named once, so heroes leaving two containers need two messages.
struct GCHeroDeletePacket final : PacketOf<GCHeroDeletePacket, PacketId::GCHeroDelete> {
    struct Entry {
        std::uint8_t slot = 0;
        X_GUID hero;

        void fields(Wire& wire) { wire(slot, hero); }
    };

    EM_HERO_CONTAINER_TYPE container = EM_HERO_CONTAINER_TYPE::HeroList;
    BoundedList<Entry, 32> entries;

    void fields(Wire& wire) {
        wire(container);
        wire.list<std::uint8_t>(entries);
    }
};

// The heroes in each pair of slots changed places.
struct GCHeroPosChangePacket final : PacketOf<GCHeroPosChangePacket, PacketId::GCHeroPosChange> {
    struct Entry {
        X_GUID hero;
        std::uint8_t firstSlot = 0;
        std::uint8_t secondSlot = 0;

        void fields(Wire& wire) { wire(hero, firstSlot, secondSlot); }
    };

    // The two containers hold for every entry, so one message cannot mix swaps between different
    // pairs of containers.
    EM_HERO_CONTAINER_TYPE firstContainer = EM_HERO_CONTAINER_TYPE::HeroList;
    EM_HERO_CONTAINER_TYPE secondContainer = EM_HERO_CONTAINER_TYPE::HeroList;
    BoundedList<Entry, kMaxRecruitOffers> entries;

    void fields(Wire& wire) { wire(firstContainer, secondContainer, entries); }
};

struct CGRecruitHeroPacket final : PacketOf<CGRecruitHeroPacket, PacketId::CGRecruitHero> {
    EM_RECRUIT_HERO_TYPE operation = EM_RECRUIT_HERO_TYPE::Refresh;
    int slot = -1;
    X_GUID hero;

    // `operation` has to come first, because on reading the test below looks at the value that has
    // just arrived. A refresh consists of the operation alone, and `slot` and `hero` are left as
    // they were; a recruit carries all three.
    void fields(Wire& wire) {
        wire(operation);
        if (operation == EM_RECRUIT_HERO_TYPE::Recruit) wire(slot, hero);
    }
};

struct CGImproveHeroPacket final : PacketOf<CGImproveHeroPacket, PacketId::CGImproveHero> {
    int slot = -1;
    X_GUID hero;

    void fields(Wire& wire) { wire(slot, hero); }
};

struct CGDistribHeroBearpointPacket final : PacketOf<CGDistribHeroBearpointPacket, PacketId::CGDistribHeroBearpoint> {
    struct Entry {
        int slot = -1;
        X_GUID hero;
        int points = 0;

        void fields(Wire& wire) { wire(slot, hero, points); }
    };

    // One message can spread points over several heroes, each entry with its own amount.
    BoundedList<Entry, kMaxHeroes> entries;

    void fields(Wire& wire) { wire(entries); }
};

// The one message that travels both ways: the server's answer carries the heroes drawn.
struct CGDrawHeroPacket final : PacketOf<CGDrawHeroPacket, PacketId::CGDrawHero> {
    EM_RECRUIT_TYPE mode = EM_RECRUIT_TYPE::None;
    // All ten places travel in both directions, so the request carries them too, as zeros unless
    // they were filled. In an answer with fewer heroes the rest stay 0.
    std::array<int, 10> heroTableIds{};

    void fields(Wire& wire) { wire(mode, heroTableIds); }
};
