/*
 * Screens are opened here by events, not by direct calls. What the next screen needs goes into the
 * data pool or into the event's arguments, and that happens before the push, so the receiver finds
 * its selection in place.
 */
#include "ui/element/Navigation.h"

#include <limits>

#include "core/EventSystem.h"
#include "core/SoundSystem.h"
#include "core/Tables.h"
#include "core/UtilTools.h"
#include "data/DataPool.h"
#include "data/item/Item.h"
#include "data/object/ObjectHero.h"
#include "data/object/PlayerData.h"
#include "engine/base/Log.h"

namespace {

// Shared by askToClose and asksToClose, so that the argument sent and the one compared can't drift
// apart.
constexpr const char* kClose = "close";

}  // namespace

void clickTo(GAME_EVENT_ID event) {
    pushEvent(event);
    SoundSystem::playClickEffect();
}

std::function<void()> linkTo(GAME_EVENT_ID event) {
    return [event] { clickTo(event); };
}

void inspect(ObjectHero& hero) {
    dataPool().m_pSelectHero = &hero;
    pushEvent(GAME_EVENT_HEROINFO_SHOW);
}

void inspect(Item& item) {
    dataPool().m_pSelectItem = &item;
    pushEvent(GAME_EVENT_EQUIPMENTINSPECT_SHOW);
}

void openActivity(EM_HUODONG_TYPE page) {
    pushEvent(GAME_EVENT_CHEESE_SHOW, {engine::concat(page)});
}

void askToClose(GAME_EVENT_ID showEvent) {
    pushEvent(showEvent, {kClose});
}

bool asksToClose(const tGameEventData& event) {
    return event.text(0) == kClose;
}

bool passesLevelGate(ConfigKey level, Text refusal) {
    // The smallest int is the fallback, so that a gate for which it is returned stands open to
    // every level.
    const int needed = configValue(level, std::numeric_limits<int>::min());
    if (playerData().GetLevel() >= needed) return true;
    showTip(langText(refusal, needed));
    return false;
}
