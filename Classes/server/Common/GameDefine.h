// The enumerations and sizes that client and server must agree on. A peer may send a value that has no enumerator.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "server/Common/FixedText.h"
#include "server/Common/X_GUID.h"

inline constexpr std::size_t kTeamSize = 6;
inline constexpr std::size_t kHeroEquipSlots = 6;
inline constexpr std::size_t kMaxHeroSkills = 2;
inline constexpr std::size_t kMaxHeroes = 128;
inline constexpr std::size_t kMaxRecruitOffers = 3;
inline constexpr std::size_t kMaxItemEntries = 512;
inline constexpr int kActionPointLimit = 200;
// In which one action point comes back, below the limit.
inline constexpr int kActionPointSeconds = 300;
// The least level of a player who may chat.
inline constexpr int kChatLevel = 3;

using RoleName = FixedText<32>;
// The heroes in the places of a team; none for an empty place.
using TeamGuids = std::array<X_GUID, kTeamSize>;

template <std::size_t Size>
constexpr std::array<int, Size> filledWith(int value) {
    std::array<int, Size> values{};
    values.fill(value);
    return values;
}

enum class EM_ITEM_CONTAINER_TYPE : std::uint8_t { ItemBag = 0, EquipBag = 1, None = 255 };
enum class EM_HERO_CONTAINER_TYPE : std::uint8_t { HeroList = 0, RecruitOffers = 1, None = 255 };

// The numbers of the bits in a hero's status.
enum class HeroStatusBit { CanRecruit = 0, Sprite = 1 };

constexpr int statusMask(HeroStatusBit bit) {
    return 1 << static_cast<int>(bit);
}

enum class EM_RECRUIT_HERO_TYPE : std::int32_t { Refresh = 0, Recruit = 2 };
enum class EM_RECRUIT_TYPE : std::int32_t { None = -1 };
enum class EM_SHOP_IDTYPE : std::int32_t { SecretStore = 1, WoodShop = 2 };
enum class EM_SACRIFICE_OPER_TYPE : std::int32_t { SelectAltar = 0, Sacrifice = 1 };

enum class ENUM_CHAT_TYPE : std::int32_t { None = -1, System = 0, World = 1, Private = 2, Notice = 3 };

enum class MailType : std::int32_t { Player = 0, System = 1, SystemAward = 2, RaidReport = 3 };
// The values of a system mail that put it on the mail screen's fight tab.
inline constexpr std::array<std::int32_t, 2> kFightMailValues{1, 2};
// The tab of the mail screen that a "read all" or "delete all" is meant for.
enum class EM_TYPE_MAIL_CONTENT : std::int32_t { All = 0, Fight = 1, Friends = 2 };

// Where an activity's hours stand today.
enum class ActivityState : std::int32_t { NotStarted = 0, Running = 1, Over = 2, Closed = 3 };
// None is the client's own: a mission that it has not been told of.
enum class MissionState : std::int32_t { None = -1, Offered = 0, InProgress = 1, Completed = 2, Claimed = 4 };
enum class AchievementState : std::int32_t { UnderWay = 0, Claimable = 1 };
// JustFought is reported with the result of a fight; like Reached, it lets the player in.
enum class LevelStatus : std::uint8_t { Locked = 0, Reached = 1, JustFought = 2 };

enum class WoodRequest : std::int32_t {
    OwnWood = 0,
    Upgrade = 1,
    FindTarget = 2,
    Rematch = 3,
    Rob = 4,
    FindRevengeTarget = 5,
    Revenge = 6,
};
