/*
 * Wires the six buttons of the bar to the events that open their screens. Buttons 3, 5 and 6 first
 * pass a level gate, then request the screen's data from the server, then open it. A refused gate
 * ends the tap, so neither request nor event goes out.
 */
#include "ui/element/MainNavgView.h"

#include "core/EventSystem.h"
#include "core/SoundSystem.h"
#include "core/table/ConfigKey.h"
#include "core/table/Text.h"
#include "net/SendLogicPacket.h"
#include "ui/element/Navigation.h"

void MainNavgView::bind(engine::Bindings& layout) {
    layout.menu("onNavg1", onNavg1);
    layout.menu("onNavg2", linkTo(GAME_EVENT_LEVELLIST_SHOW));
    layout.menu("onNavg3", onNavg3);
    layout.menu("onNavg4", linkTo(GAME_EVENT_RECRUIT_SHOW));
    layout.menu("onNavg5", onNavg5);
    layout.menu("onNavg6", onNavg6);
}

void MainNavgView::onNavg1() {
    SoundSystem::playClickEffect(GAME_CLICK_EFFECT::Line);
    clickTo(GAME_EVENT_MAINPAGE_SHOW);
}

void MainNavgView::onNavg3() {
    if (!passesLevelGate(ConfigKey::ActivityLevel, Text::ActivitiesLocked)) return;
    SendLogicPacket::AskHuoDong();
    clickTo(GAME_EVENT_CHEESE_SHOW);
}

// The click sounds before the gate is tested, so it is heard for a locked base too.
void MainNavgView::onNavg5() {
    SoundSystem::playClickEffect();
    if (!passesLevelGate(ConfigKey::HeroBaseLevel, Text::HeroBaseLocked)) return;
    SendLogicPacket::AskRobWood(WoodRequest::OwnWood);
    pushEvent(GAME_EVENT_BASE_ACTIVITY_SHOW);
}

void MainNavgView::onNavg6() {
    if (!passesLevelGate(ConfigKey::ArenaLevel, Text::ArenaLocked)) return;
    SendLogicPacket::EnterArena();
    clickTo(GAME_EVENT_RANKLIST_SHOW);
}
