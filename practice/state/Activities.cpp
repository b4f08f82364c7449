/*
 * Lists the saved fields of activities and altars under the names that a save file uses.
 */
#include "practice/state/Activities.h"

#include "practice/state/Archive.h"

namespace practice {

void Activity::fields(Archive& archive) {
    archive("state", state);
    archive("usesToday", usesToday);
}

void Altar::fields(Archive& archive) {
    archive("damage", damage);
    // The archive throws on a list that hasn't exactly three entries.
    archive("awards", awards);
}

void Activities::fields(Archive& archive) {
    archive("listed", listed);
    archive("altars", altars);
    archive("chosenAltar", chosenAltar);
    archive("goddess", goddess);
    archive("goddessCalls", goddessCalls);
}

}  // namespace practice
