// What a button that leads to another screen does.
#pragma once

#include <functional>

#include "core/GameEventId.h"

class Item;
class ObjectHero;
enum class ConfigKey : int;
enum class EM_HUODONG_TYPE;
enum class Text : int;
struct tGameEventData;

// Queues the event and plays the common click.
void clickTo(GAME_EVENT_ID event);
// The same as a button's handler.
std::function<void()> linkTo(GAME_EVENT_ID event);

// Selects the hero or the item, and opens its details.
void inspect(ObjectHero& hero);
void inspect(Item& item);
// Opens the activities hub on that page.
void openActivity(EM_HUODONG_TYPE page);

// Some screens have no event to close them: their show event does, with the argument "close".
void askToClose(GAME_EVENT_ID showEvent);
bool asksToClose(const tGameEventData& event);

// Whether the player has the level that config.tab asks for; if not, the refusal is shown as a tip, with that level.
bool passesLevelGate(ConfigKey level, Text refusal);
