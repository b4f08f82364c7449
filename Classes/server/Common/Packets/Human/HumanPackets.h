// The player's own values, and the requests for team, shops, smith, skills, altar and gifts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "server/Common/GameDefine.h"
#include "server/Common/Packet.h"

struct CGAskHumanDetailAttrPacket final : PacketOf<CGAskHumanDetailAttrPacket, PacketId::CGAskHumanDetailAttr> {
    X_GUID player;

    void fields(Wire& wire) { wire(player); }
};

// Values of the player changed. Only those that are set travel; the comments give their bits in the change mask.
struct GCRetHumanDetailAttrPacket final : PacketOf<GCRetHumanDetailAttrPacket, PacketId::GCRetHumanDetailAttr> {
    // The action point timer while no point is being recovered.
    static constexpr int kNotRecovering = 3000;

    X_GUID player;
    // Emptiness says whether a value travels, so a sender sets just what changed, and a reader has
    // to test each optional before using it. A value of 0 is a real value.
    std::optional<RoleName> name;                           // 0
    std::optional<std::int16_t> level;                      // 1
    std::optional<std::int16_t> stored2;                    // 2
    std::optional<int> experience;                          // 3
    std::optional<int> stored4;                             // 4
    std::optional<int> gem;                                 // 5
    std::optional<int> coin;                                // 6
    std::optional<int> wood;                                // 7
    std::optional<int> actionPoints;                        // 8
    std::optional<int> stored9;                             // 9
    std::optional<std::int16_t> stored10;                   // 10
    std::optional<int> stored11;                            // 11
    // The team goes as one value behind a single bit, so a change in one place sends all places
    // again.
    std::optional<TeamGuids> fightHeroes;                   // 12
    std::optional<int> refreshCountdown;                    // 13, in milliseconds
    std::optional<int> freeRefreshes;                       // 14
    std::optional<int> paidRecruits;                        // 15
    std::optional<int> freeBearPoints;                      // 16
    std::optional<int> maxChapter;                          // 17
    std::optional<int> sacrificeId;                         // 18, -1 for none
    std::optional<int> sacrificeDamage;                     // 19
    // The three awards share one bit and travel together or not at all, unlike the three refresh
    // times at the end.
    std::optional<std::array<int, 3>> sacrificeAwards;      // 20
    std::optional<int> bearPointPurchases;                  // 21
    // A sender that changes only this value must set `bearPointPurchases` as well, even if that
    // has not changed.
    std::optional<int> guideGroup;                          // 22, applied only together with 21
    std::optional<int> actionPointPurchases;                // 23
    std::optional<int> stored24;                            // 24
    std::optional<X_GUID> goddessHero;                      // 25
    std::optional<int> goddessTableId;                      // 26, applied only together with 25
    std::optional<int> shakeValue;                          // 27
    std::optional<int> actionPointTimer;                    // 28, seconds into the recovery period, or kNotRecovering
    // Each time is optional by itself and has its own bit: setting only the second one sets bit
    // 30. With bit 31 in use, a further value would no longer fit a mask of 32 bits.
    std::array<std::optional<int>, 3> recruitRefreshTimes;  // 29 to 31

    // The order of the arguments has to match the bit numbers noted beside the fields. With
    // `level` and `coin` set, the mask is 2 + 64 = 66, and the 16-bit level is followed by the int
    // for the coins. The array is passed element by element because each time needs its own bit.
    void fields(Wire& wire) {
        wire(player);
        wire.masked(name, level, stored2, experience, stored4, gem, coin, wood, actionPoints, stored9, stored10,
                    stored11, fightHeroes, refreshCountdown, freeRefreshes, paidRecruits, freeBearPoints, maxChapter,
                    sacrificeId, sacrificeDamage, sacrificeAwards, bearPointPurchases, guideGroup, actionPointPurchases,
                    stored24, goddessHero, goddessTableId, shakeValue, actionPointTimer, recruitRefreshTimes[0],
                    recruitRefreshTimes[1], recruitRefreshTimes[2]);
    }
};

// The whole team: a place that is not listed is empty.
struct CGSetMatrixObjectPacket final : PacketOf<CGSetMatrixObjectPacket, PacketId::CGSetMatrixObject> {
    struct Entry {
        int slot = -1;
        X_GUID hero;

        void fields(Wire& wire) { wire(slot, hero); }
    };

    // To change one place, the sender must list all the occupied ones again. A single entry leaves
    // a team of one, and an empty list clears the team.
    BoundedList<Entry, kTeamSize> entries;

    void fields(Wire& wire) { wire(entries); }
};

// A reset request names a real shop, so the unset state shows only in `tableId` and `number`.
struct CGBuyShopItemPacket final : PacketOf<CGBuyShopItemPacket, PacketId::CGBuyShopItem> {
    EM_SHOP_IDTYPE shop = EM_SHOP_IDTYPE::SecretStore;
    int tableId = -1;
    int number = 0;

    void fields(Wire& wire) { wire(shop, tableId, number); }
};

struct CGEquipManufacturePacket final : PacketOf<CGEquipManufacturePacket, PacketId::CGEquipManufacture> {
    int recipeId = -1;

    void fields(Wire& wire) { wire(recipeId); }
};

struct CGAskSkillLevelUpPacket final : PacketOf<CGAskSkillLevelUpPacket, PacketId::CGAskSkillLevelUp> {
    X_GUID hero;
    int skill = -1;
    // Three copies of the same material take three entries, so five copies are the limit for one
    // request.
    BoundedList<X_GUID, 5> materials;  // one entry for each copy used

    void fields(Wire& wire) { wire(hero, skill, materials); }
};

struct CGSacrificePacket final : PacketOf<CGSacrificePacket, PacketId::CGSacrifice> {
    EM_SACRIFICE_OPER_TYPE operation = EM_SACRIFICE_OPER_TYPE::SelectAltar;
    int altarId = -1;

    // `altarId` travels with each operation, unlike the slot in `CGRecruitHeroPacket`, which
    // depends on the operation.
    void fields(Wire& wire) { wire(operation, altarId); }
};

struct CGRockHeroPacket final : PacketOf<CGRockHeroPacket, PacketId::CGRockHero> {
    // The type allows far more than the stated range and nothing here checks it, so the caller has
    // to keep the count within it.
    int shakeCount = 0;  // 0 to 255

    void fields(Wire& wire) { wire(shakeCount); }
};

struct CGGetGiftpackCardPacket final : PacketOf<CGGetGiftpackCardPacket, PacketId::CGGetGiftpackCard> {
    int value = 0;
    FixedText<32> code;
    // Follows the code on the wire and resets to -1, not 0.
    int reserved = -1;

    void fields(Wire& wire) { wire(value, code, reserved); }
};
