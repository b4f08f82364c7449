// Times a screen in a whole game: opening it and redrawing it, each with the frame that then shows it. Either is to
// take 33 ms at most for a player with 128 heroes, two bags of 512 items, 100 mails and 50 chat lines, and 16 ms for a
// new player.
//
//   const bool registered = benchScreens({{"TeamListUI"}, {"HeroInfoUI", selectFirstHero}});
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class UI;

struct BenchedScreen {
    // Of its controller.
    std::string className;
    // Makes the selection that the screen shows, once the player is in town.
    std::function<void()> prepare = {};
    // Sends the request whose answer the screen shows.
    std::function<void()> ask = {};
};

// Registers open/ and redraw/ of each screen, for the heavy player and for the new one.
bool benchScreens(const std::vector<BenchedScreen>& screens);

// Null when there is none of that name.
UI* findScreen(std::string_view className);
void selectFirstHero();
