/*
 * Unpacks one escort's record from the server and counts down its time, which getPerCent sets
 * against the envoy's full time from the table.
 */
#include "data/activity/QuJingPlayerData.h"

#include "core/table/Columns.h"
#include "data/Countdown.h"
#include "data/activity/QuJingData.h"
#include "server/Common/Packets/QuJing/QuJingPackets.h"

namespace {

// The order of a record's values.
enum Value { Level, Envoy, Seconds, TimesRobbed, RobExp, RobWood, AwardExp, AwardWood };
// The enum counts positions in the record by its order alone, so this stops the build if two of
// them drift from the packet's own constants.
static_assert(Envoy == QuJingPackData::kEnvoyId && Seconds == QuJingPackData::kRemainingSeconds);

}  // namespace

void QuJingPlayerData::setData(const QuJingPackData& record) {
    owner = record.player;
    ownerName = record.name.str();
    level = record.values[Level];
    envoyId = record.values[Envoy];
    countdown = countdownFromSeconds(record.values[Seconds]);
    timesRobbed = record.values[TimesRobbed];
    robExp = record.values[RobExp];
    robWood = record.values[RobWood];
    awardExp = record.values[AwardExp];
    awardWood = record.values[AwardWood];
}

void QuJingPlayerData::Tick(unsigned elapsed) {
    countDown(countdown, elapsed);
}

float QuJingPlayerData::getPerCent() const {
    const int seconds = QuJingData::getTableDataById(envoyId).integer(QuJing::Seconds);
    // This also keeps the division below from a zero divisor.
    if (seconds <= 0) return 1;
    // With 90,000 ms left of 120 seconds this gives 90 / 120 = 0.75.
    return static_cast<float>(countdown) / kMillisecondsPerSecond / static_cast<float>(seconds);
}
