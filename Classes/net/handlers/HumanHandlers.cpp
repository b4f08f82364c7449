/*
 * Spreads one large message about the player over the player data. Nearly every field is optional,
 * so the same message serves for a full login state or for a single changed coin count. The
 * helpers each take a group of fields and push the events of the screens that show them, and the
 * handler ends with a redraw of the main page. Nothing is applied while the player's own object
 * does not exist.
 */
#include "net/handlers/HumanHandlers.h"

#include "core/EventSystem.h"
#include "data/DataPool.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectManager.h"
#include "data/object/PlayerData.h"
#include "data/progress/GuideData.h"
#include "engine/base/Log.h"
#include "net/handlers/Changes.h"
#include "server/Common/Packets/Human/HumanPackets.h"

namespace {

using Detail = GCRetHumanDetailAttrPacket;

// The values whose change is no event of its own.
void storeQuietValues(const Detail& detail, PlayerData& player) {
    // Fields are written directly through store, while those with a setter are tested by hand and
    // go through it, so that whatever the setter does is not bypassed.
    store(detail.actionPointTimer, player.actionPointTimer);
    if (detail.name) player.setName(detail.name->view());
    if (detail.level) player.SetLevel(*detail.level);
    store(detail.experience, player.exp);
    store(detail.wood, player.wood);
    if (detail.refreshCountdown) player.SetRefreshCountdown(*detail.refreshCountdown);
    store(detail.freeRefreshes, player.freeRefreshes);
    store(detail.paidRecruits, player.paidRecruits);
    store(detail.actionPointPurchases, player.actionPointPurchases);
    store(detail.shakeValue, player.stampNumber);
    // Both sides are indexed alike, so the player's array must be at least as long as the
    // packet's. Each time is optional on its own: a gap leaves that entry as it was.
    for (std::size_t index = 0; index < detail.recruitRefreshTimes.size(); ++index) {
        store(detail.recruitRefreshTimes[index], player.recruitRefreshTimes[index]);
    }

    // The target index is a packed position and not the number in the field name: stored9, for
    // example, lands in other[2]. Readers of otherValues depend on this order.
    auto& other = player.otherValues;
    store(detail.stored2, other[0]);
    store(detail.stored4, other[1]);
    store(detail.stored9, other[2]);
    store(detail.stored10, other[3]);
    store(detail.stored11, other[4]);
    store(detail.stored24, other[5]);
}

void applyCurrencies(const Detail& detail, PlayerData& player) {
    // The answer of store means carried, not changed: the same amount sent again pushes the event
    // again.
    if (store(detail.gem, player.gem)) pushEvent(GAME_EVENT_RECHARGE_UPDATA);
    if (store(detail.coin, player.coin)) {
        pushEvents({GAME_EVENT_RECRUIT_UPDATA, GAME_EVENT_SECRETSTORE_UPDATA, GAME_EVENT_ACHIEVE_UPDATA,
                    GAME_EVENT_MESSAGE_UPDATA, GAME_EVENT_RECHARGE_UPDATA});
    }
    if (store(detail.actionPoints, player.actionPoints)) pushEvent(GAME_EVENT_USER_INFO_UPDATA);
}

void applyProgress(const Detail& detail, PlayerData& player) {
    if (detail.fightHeroes) {
        player.SetFightHero(*detail.fightHeroes);
        pushEvent(GAME_EVENT_CHEESE_UPDATA);
    }
    if (store(detail.freeBearPoints, player.freeBearPoints)) {
        pushEvents({GAME_EVENT_LOADDISTRIBUTE_UPDATA, GAME_EVENT_CHEESE_UPDATA});
    }
    // The one value here that pushes no event of its own.
    if (detail.maxChapter) player.SetMaxCopySceneGroupID(*detail.maxChapter);
}

void applyAltar(const Detail& detail, PlayerData& player) {
    if (detail.sacrificeId) player.SetSacrificeID(*detail.sacrificeId);
    if (detail.sacrificeDamage) player.SetSacrificeDamage(*detail.sacrificeDamage);
    // One test for both fields, so a message carrying id and damage together causes a single
    // event.
    if (detail.sacrificeId || detail.sacrificeDamage) pushEvent(GAME_EVENT_CHEESE_UPDATA);
    if (detail.sacrificeAwards) {
        int index = 0;
        // Awards are numbered from 0 by their place in the list.
        for (const int award : *detail.sacrificeAwards) player.SetSacrificeAward(index++, award);
        pushEvent(GAME_EVENT_ALTAR_UPDATA);
    }
}

void applyGoddess(const Detail& detail, PlayerData& player) {
    // The GUID is stored before the second test runs. A GUID of none thus still clears the
    // goddess, but creates no hero and pushes nothing.
    if (!store(detail.goddessHero, player.goddessHero) || player.goddessHero.isNone()) return;
    ObjectHero* goddess = objectManager().create<ObjectHero>(player.goddessHero);
    if (!goddess) return;
    // Without a table id in the message the hero gets -1, so the field is set either way.
    goddess->SetTableID(detail.goddessTableId.value_or(-1));
    goddess->markHasServerData();
    pushEvent(GAME_EVENT_SHAKE_UPDATA, {"3"});
}

}  // namespace

void GCRetHumanDetailAttrPacketHandler::Execute(const GCRetHumanDetailAttrPacket& packet) {
    if (!objectManager().getSelf()) return;
    PlayerData& player = playerData();
    // Becomes -1 when the message names no group, and the log line below then shows that.
    const int guideGroup = packet.guideGroup.value_or(-1);

    storeQuietValues(packet, player);
    applyCurrencies(packet, player);
    applyProgress(packet, player);
    applyAltar(packet, player);
    if (store(packet.bearPointPurchases, player.bearPointPurchases)) {
        pushEvent(GAME_EVENT_CHEESE_UPDATA);
        guideData().SetTipGroup(guideGroup);
    }
    applyGoddess(packet, player);

    engine::logInfo("GCRetHumanDetailAttrPacketHandler::GetFreshGuideGroup=", guideGroup);
    // Pushed last and for every message, even one that carried nothing; this is how the quiet
    // values reach the main page.
    pushEvent(GAME_EVENT_MAINPAGE_UPDATA);
}
