// The values that travel as arguments of game events, which sender and receiver have to agree on.
#pragma once

// The hero base's pages, in the order of their icons. One may be named to its show event.
enum class HeroBasePage { WoodRaid, MasterSchool, Ironsmith, WoodShop };

namespace argument {

// Of the hub's update that follows the server's list of activities.
inline constexpr const char* kListArrived = "normal";

// Whose wood the hero base is to show, when not the player's own.
inline constexpr const char* kRob = "rob";
inline constexpr const char* kRevenge = "Revenge";

// After a tip's text: the connecting indicator is shown in its place.
inline constexpr const char* kConnecting = "1";

// Of the gift panel, in place of a gift's id.
inline constexpr const char* kGiftRefused = "-1";

}  // namespace argument
