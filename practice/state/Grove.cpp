/*
 * Lists the saved fields of the grove, its defence and the player's raids.
 */
#include "practice/state/Grove.h"

#include "practice/state/Archive.h"

namespace practice {

void Grove::fields(Archive& archive) {
    archive("level", level);
    archive("upgradeEnds", upgradeEnds);
    archive("lastHarvest", lastHarvest);
    archive("defenders", defenders);
    // Player::check() throws on a place outside the team, negative ones included.
    archive("guardianPlace", guardianPlace);
    archive("lastRaided", lastRaided);
    archive("protectedUntil", protectedUntil);
    archive("target", target);
    archive("revengeMail", revengeMail);
    archive("raidsToday", raidsToday);
    archive("restedAt", restedAt);
}

}  // namespace practice
