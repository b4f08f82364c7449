/*
 * Stores what the server sends about the blood battle and turns it into page events. Floors and
 * buffer offers arrive in separate packets and share one stored layer; either packet moves the
 * page on at once in the main scene, while elsewhere the step waits.
 */
#include "data/activity/BloodData.h"

#include <algorithm>

#include "core/EventSystem.h"
#include "engine/base/Log.h"
#include "framework/SceneManger.h"

namespace {

void pushPage(GAME_EVENT_ID event, BloodPage page) {
    pushEvent(event, {engine::concat(page)});
}

}  // namespace

void BloodData::EnterBloodUi() const {
    pushPage(GAME_EVENT_BLOODBATTLE_SHOW, BloodPage::Enter);
}

void BloodData::NextStep() {
    stepPending = true;
    // An unanswered offer comes before the floor: with a counter of 1 the page shows buffers, with
    // 0 the fight.
    pushPage(GAME_EVENT_BLOODBATTLE_SHOW, stairCounter > 0 ? BloodPage::Buffers : BloodPage::Floor);
}

void BloodData::handleStairEnterPacket(const GCStairRetEnterPacket* message) {
    if (!message) return;
    enterInfo = message->enterInfo;
    pushPage(GAME_EVENT_BLOODBATTLE_UPDATA, BloodPage::Enter);
}

void BloodData::handleMonsterPacket(const GCStairMonsterGroupPacket* message) {
    if (!message) return;
    battleLayer = BattleLayer{message->floorInfo, message->groups, message->recordInfo};
    // The groups are kept in the opposite order to the packet's, so an index here is not the
    // packet's index.
    std::ranges::reverse(battleLayer->groups);
    stepUnlessFighting();
}

void BloodData::handleStairPlusPacket(const GCStairPlusPacket* message) {
    if (!message) return;
    bufferMode = message->bufferMode;
    bufferPrice = message->bufferPrice;
    bufferGain = message->bufferGain;
    // An offer can come before any floor has; the layer then starts with empty groups and gets
    // only its floor values.
    if (!battleLayer) battleLayer.emplace();
    std::ranges::copy(message->floorInfo, battleLayer->floorInfo.begin());
    ++stairCounter;
    stepUnlessFighting();
}

void BloodData::stepUnlessFighting() {
    const SceneManger* scenes = SceneManger::GetSingleton();
    if (scenes && scenes->status() == SceneManger::SCENE_STATUS::Main) NextStep();
}
