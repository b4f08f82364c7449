/*
 * Lists the saved fields of escorts, with the journey and each robbery as nested records.
 */
#include "practice/state/EscortStanding.h"

#include "practice/state/Archive.h"

namespace practice {

void Journey::fields(Archive& archive) {
    archive("envoy", envoy);
    archive("arrival", arrival);
    archive("waylaid", waylaid);
    archive("timesRobbed", timesRobbed);
}

void Robbery::fields(Archive& archive) {
    archive("victim", victim);
    archive("arrival", arrival);
}

void EscortStanding::fields(Archive& archive) {
    // These names are the keys in the file: after a rename, older saves would fall back to the
    // default.
    archive("offeredEnvoy", offeredEnvoy);
    archive("escortsToday", escortsToday);
    archive("robsToday", robsToday);
    archive("team", team);
    archive("journey", journey);
    archive("robberies", robberies);
}

}  // namespace practice
