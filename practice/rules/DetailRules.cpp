/*
 * Keeps the client informed of the player's own values and answers requests about action points
 * and the tutorial. Login writes the status values into the turn's detail packet, describe writes
 * the daily counters, and report compares the player with an earlier copy so that only differences
 * are written. The requests change the player directly, and a new day resets the purchase counts
 * that pick the next offer.
 */
#include "practice/rules/DetailRules.h"

#include <algorithm>
#include <utility>

#include "practice/play/Goods.h"
#include "server/Common/Packets/Activity/ActivityPackets.h"
#include "server/Common/Packets/System/SystemPackets.h"

namespace practice {
namespace {

using Detail = GCRetHumanDetailAttrPacket;

constexpr Seconds kActionPointPeriod = kActionPointSeconds;

bool isRecovering(const Player& player) {
    return player.actionPoints.amount < kActionPointLimit;
}

// The timer counts up: it holds the seconds since the reserve's starting time, not those left
// until the next point. With a start at 1000 and the clock at 1090 it is 90. At the limit or
// above, the marker for no recovery goes out instead.
void describeActionPoints(Turn& turn) {
    const Reserve& points = turn.player.actionPoints;
    turn.detail().actionPoints = points.amount;
    turn.detail().actionPointTimer = isRecovering(turn.player) ? static_cast<int>(turn.now - points.since)
                                                               : GCRetHumanDetailAttrPacket::kNotRecovering;
}

// The status bar's countdown moves only when it is sent anew.
void heartbeat(Turn& turn) {
    if (isRecovering(turn.player)) describeActionPoints(turn);
}

void sendDetail(Turn& turn) {
    turn.describeAll();
}

void buyActionPoints(Turn& turn) {
    // The offer's row is keyed by the number of the day's purchase, so a count of 2 becomes 3 and
    // reads row 3. A number without a row means that the day's purchases are used up.
    const int purchase = ++turn.player.actionPointPurchases;
    const Row offer = require(turn.tables.row(TableId::BuyActionPoint, purchase), Text::ActionPurchasesUsedUp);
    require(turn.player.level >= offer.integer(BuyActionPoint::Level), Text::ActionPurchaseLevelTooLow);
    require(turn.player.coins >= offer.integer(BuyActionPoint::Price), Text::NoCoinsForActionPoints);
    pay(turn, {.coins = offer.integer(BuyActionPoint::Price)});
    give(turn, {.actionPoints = offer.integer(BuyActionPoint::ActionPoints)});
}

void finishGuideGroup(Turn& turn, const CGFreshGuidePacket& request) {
    const auto isReported = [&](Row step) {
        return step.integer(Guide::Group) == request.guideGroup && step.integer(Guide::Report) != -1;
    };
    const Row step = require(turn.tables.rows(TableId::Guide).findIf(isReported), Text::RequestRefused);
    // The larger group is kept, so reporting an earlier group again cannot set the progress back.
    turn.player.guideGroup = std::max(turn.player.guideGroup, request.guideGroup);
    // The group travels with the purchases.
    if (step.integer(Guide::Echo) > 0) turn.detail().bearPointPurchases = turn.player.bearPointPurchases;
}

// Without an earlier state, every value counts as changed.
void describeStatus(Turn& turn, const Player* before) {
    const Player& player = turn.player;
    // Takes a pointer to a member, so one test serves every field whatever its type.
    const auto changed = [&](auto value) { return !before || before->*value != player.*value; };
    if (changed(&Player::name)) turn.detail().name.emplace(RoleName{}) = player.name;
    if (changed(&Player::level)) turn.detail().level = static_cast<std::int16_t>(player.level);
    if (changed(&Player::exp)) turn.detail().experience = player.exp;
    if (changed(&Player::gems)) turn.detail().gem = player.gems;
    if (changed(&Player::coins)) turn.detail().coin = player.coins;
    if (changed(&Player::wood)) turn.detail().wood = player.wood;
    if (changed(&Player::actionPoints)) describeActionPoints(turn);
}

void describeCounters(Turn& turn, const Player* before) {
    // Each pair ties a counter of the player to its field in the packet; a further counter of this
    // kind needs just another pair.
    for (const auto& [value, field] : {std::pair{&Player::bearPoints, &Detail::freeBearPoints},
                                       std::pair{&Player::bearPointPurchases, &Detail::bearPointPurchases},
                                       std::pair{&Player::actionPointPurchases, &Detail::actionPointPurchases}}) {
        if (!before || before->*value != turn.player.*value) turn.detail().*field = turn.player.*value;
    }
}

}  // namespace

void DetailRules::listen(Requests& requests) const {
    requests.on<CGHeartBeatPacket>(heartbeat);
    requests.on<CGAskHumanDetailAttrPacket>(sendDetail);
    requests.on<CGBuyActionPointPacket>(buyActionPoints);
    requests.on(finishGuideGroup);
}

void DetailRules::onCreate(Turn& turn) const {
    // Recovery is counted from the moment of creation, so this is set before the starter gift is
    // handed out.
    turn.player.actionPoints.since = turn.now;
    give(turn, giftPack(turn.tables, turn.tables.config(ConfigKey::StarterGiftPack)));
}

// The client draws its status bar as it enters, and not again while the notice board is open. These values are not
// repeated when it asks for the rest, as it would take a second level for a rise.
void DetailRules::onLogin(Turn& turn) const {
    describeStatus(turn, nullptr);
}

void DetailRules::onNewDay(Turn& turn) const {
    // The next purchase reads the first row again, at that row's price.
    turn.player.actionPointPurchases = 0;
    turn.player.bearPointPurchases = 0;
}

void DetailRules::onTime(Turn& turn) const {
    turn.player.actionPoints.regain(turn.now, kActionPointPeriod, kActionPointLimit);
}

void DetailRules::describe(Turn& turn) const {
    describeCounters(turn, nullptr);
}

void DetailRules::report(Turn& turn, const Player& before) const {
    describeStatus(turn, &before);
    describeCounters(turn, &before);
}

}  // namespace practice
