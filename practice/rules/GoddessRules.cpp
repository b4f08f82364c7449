/*
 * Lets the player call the goddess while the shake activity runs, and takes her away on a new day.
 * She is a guest hero whose guid is kept with the activities; that guid links the guest list, the
 * team and what the client is told, so all of them change together.
 */
#include "practice/rules/GoddessRules.h"

#include <algorithm>

#include "core/table/HuoDongKey.h"
#include "practice/play/Heroes.h"
#include "server/Common/Packets/Activity/ActivityPackets.h"

namespace practice {
namespace {

void describeGoddess(Turn& turn) {
    const Activities& own = turn.player.activities;
    const Hero* goddess = turn.player.findFighter(own.goddess);
    turn.detail().goddessHero = own.goddess;
    // Without a goddess the guid is empty and the table id is -1, which is also how her departure
    // is reported.
    turn.detail().goddessTableId = goddess ? goddess->kind : -1;
    turn.detail().shakeValue = own.goddessCalls;
    // From the message above the client knows her only as the table starts her.
    if (goddess) reportHero(turn, *goddess, newHero(turn.tables, goddess->guid, goddess->kind));
}

// The count of shakes makes no difference.
void answerCall(Turn& turn, const CGRockHeroPacket&) {
    Player& player = turn.player;
    Activities& own = player.activities;
    require(own.listed[kShakeActivity].state == ActivityState::Running, Text::ActivityClosed);
    // Only the first call creates her, at the player's level of that moment; later calls just
    // raise the count.
    if (own.goddess.isNone()) {
        own.goddess = player.newGuid();
        player.guests.push_back(newHero(turn.tables, own.goddess, turn.tables.config(ConfigKey::GoddessHero)));
        player.guests.back().level = player.level;
    }
    ++own.goddessCalls;
    describeGoddess(turn);
}

}  // namespace

void GoddessRules::listen(Requests& requests) const {
    requests.on(answerCall);
}

void GoddessRules::onNewDay(Turn& turn) const {
    Player& player = turn.player;
    // The guid is cleared first, so that the description at the end reports her as gone, but a
    // copy is kept to find her among the guests and in the team.
    const X_GUID goddess = std::exchange(player.activities.goddess, kNoGuid);
    if (goddess.isNone()) return;
    std::erase_if(player.guests, [&](const Hero& guest) { return guest.guid == goddess; });
    std::ranges::replace(player.team, goddess, kNoGuid);
    describeGoddess(turn);
}

void GoddessRules::describe(Turn& turn) const {
    describeGoddess(turn);
}

}  // namespace practice
