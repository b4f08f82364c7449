/*
 * Takes over fight reports and level progress. A report is prepared in battleData before the game
 * switches to the battle. Level messages look up their chapter in the CopySceneManager, write the
 * level states into it, adjust which chapter or level is chosen, and finally have the level list
 * redrawn. A message for an unknown chapter is dropped without an event.
 */
#include "net/handlers/FightHandlers.h"

#include "app/MainGame.h"
#include "battle/BattleData.h"
#include "core/EventSystem.h"
#include "core/table/Columns.h"
#include "data/DataPool.h"
#include "data/progress/CopySceneManager.h"
#include "server/Common/Packets/Fight/FightPackets.h"

namespace {

// Rebuilds the awards in the level's own type and moves the finished vector in. A message without
// items passes an empty list.
void storeRewards(const GCUpdateCopyScenePacket& update, CopyScene& level) {
    std::vector<CopyScene::Award> awards;
    for (const ItemAward& award : update.awardItems) awards.push_back({award.tableId, award.number});
    level.setRewards(update.firstAward, update.secondAward, std::move(awards));
}

}  // namespace

// The report must be prepared first, because the state change and the show event both lead to
// screens that need it. Without a MainGame only the state change is skipped.
void GCFightInfoPacketHandler::Execute(const GCFightInfoPacket& packet) {
    battleData().PrepareData(&packet.report);
    if (MainGame* game = MainGame::GetSingleton()) game->SetGameMainProState(MainGame::GAME_RUN_STATE::Battle);
    pushEvent(GAME_EVENT_BATTLEFIELD_SHOW);
}

void GCRetCopySceneListPacketHandler::Execute(const GCRetCopySceneListPacket& packet) {
    CopySceneManager& levels = copySceneManager();
    CopySceneGroup* chapter = levels.getCopySceneGroupById(packet.chapter);
    if (!chapter) return;

    chapter->listReceived = true;
    for (const auto& entry : packet.entries) {
        levels.SetCopyScene(chapter, entry.copyScene, entry.status, entry.stars, entry.challenges);
    }
    // Chosen only after the loop, so that the chapter already holds its new level states.
    if (levels.follow) levels.chooseChapter(chapter);
    pushEvent(GAME_EVENT_LEVELLIST_UPDATA);
}

void GCUpdateCopyScenePacketHandler::Execute(const GCUpdateCopyScenePacket& packet) {
    CopySceneManager& levels = copySceneManager();
    CopySceneGroup* chapter = levels.getCopySceneGroupById(packet.chapter);
    if (!chapter) return;

    chapter->listReceived = true;
    CopyScene* level = levels.SetCopyScene(chapter, packet.copyScene, packet.status, packet.stars, packet.challenges);
    // SetCopyScene may yield no level; rewards and choices are then skipped, but the list is still
    // redrawn.
    if (level) {
        storeRewards(packet, *level);
        // Activity levels leave the player's chosen chapter and level alone. A level just fought
        // there still becomes the result level below.
        if (packet.chapter != kActivityChapter) {
            levels.chosenLevel = level;
            levels.chooseChapter(chapter);
        }
        if (packet.status == LevelStatus::JustFought) levels.resultLevel = level;
    }
    pushEvent(GAME_EVENT_LEVELLIST_UPDATA);
}
