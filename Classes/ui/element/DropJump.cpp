/*
 * Leads from a drop's place to the screen where it can be won. prepareDropJump() requests the
 * chapter's level list ahead of time, and GetEquip() later reads what has arrived. The choice of
 * altar or level is stored in shared game data before the screen is opened.
 */
#include "ui/element/DropJump.h"

#include <string>

#include "core/EventSystem.h"
#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/activity/HeroAltarData.h"
#include "data/activity/HuoDong.h"
#include "data/object/PlayerData.h"
#include "data/progress/CopySceneManager.h"
#include "framework/dialog/ModalDialogView.h"
#include "net/SendLogicPacket.h"
#include "ui/element/Navigation.h"

namespace {

void jumpToAltar(int altar) {
    if (altar < 0 || altar >= kAltars) return;
    playerData().SetSacrificeID(altar);
    openActivity(EM_HUODONG_TYPE::Altar);
}

void jumpToLevel(int levelId, engine::Node* view) {
    CopySceneManager& levels = copySceneManager();
    const auto [level, chapter] = levels.findCopySceneByID(levelId);
    if (!level) return;

    // An enabled chapter whose list has not arrived can still report its level as locked. That
    // case falls through both branches and stays silent, since the lock is not yet known to be
    // real.
    if (chapter->enabled && level->getStatus() != LevelStatus::Locked) {
        levels.chosenChapter = chapter;
        levels.chosenLevel = level;
        pushEvent(GAME_EVENT_LEVELLIST_SHOW);
    } else if (!chapter->enabled || chapter->listReceived) {
        showMessage(view, langText(Text::StageLocked));
    }
}

}  // namespace

void prepareDropJump(DropInfo place) {
    if (place.type != DROP_TYPE::Level) return;
    if (const CopySceneGroup* chapter = copySceneManager().findCopySceneByID(place.value).chapter) {
        SendLogicPacket::askSceneList(chapter->getId(), false);
    }
}

void GetEquip(DropInfo place, engine::Node* view) {
    if (place.type == DROP_TYPE::Altar) jumpToAltar(place.value);
    if (place.type == DROP_TYPE::Level) jumpToLevel(place.value, view);
}
