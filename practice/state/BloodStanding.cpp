/*
 * Lists the saved fields of the blood battle, with the climb as a nested record.
 */
#include "practice/state/BloodStanding.h"

#include "practice/state/Archive.h"

namespace practice {

void Climb::fields(Archive& archive) {
    archive("running", running);
    archive("floor", floor);
    archive("score", score);
    archive("points", points);
    archive("buffers", buffers);
    // Saved as the enumerator's number, so reordering Offer would change what existing saves mean.
    archive("offer", offer);
    archive("scouted", scouted);
}

void BloodStanding::fields(Archive& archive) {
    archive("climbsToday", climbsToday);
    archive("bestFloor", bestFloor);
    archive("bestScore", bestScore);
    archive("climb", climb);
}

}  // namespace practice
