/*
 * Lets the player challenge rivals on a ladder and pays an award by rank at intervals. Rivals are
 * not stored: each is made again from its number, and only the player's rank, challenges of the
 * day and next award time are kept. Rival numbers run from 0 to 199 and leave the player out,
 * while ladder ranks include the player, so the two differ by one below the player. Opening the
 * arena for the first time sets up the standing, without which neither challenges nor awards take
 * place.
 */
#include "practice/rules/ArenaRules.h"

#include <algorithm>

#include "practice/fight/Fight.h"
#include "practice/play/Goods.h"
#include "practice/play/Heroes.h"
#include "practice/play/Post.h"
#include "practice/play/Rivals.h"
#include "server/Common/Packets/Arena/ArenaPackets.h"

namespace practice {
namespace {

// The rivals keep their order, from 0 at the top; the player stands somewhere between them.
constexpr int kRivals = 200;
constexpr int kLeaders = 3;
constexpr int kChallengesAbove = 5;
constexpr int kChallengesBelow = 2;
// The rivals above stand this fraction of the way to the top apart.
constexpr int kStrideDivisor = 50;

Player rival(const Tables& tables, int number) {
    // Levels fall evenly from the top level at number 0 to 1 at the last rival. With a top level
    // of 100, number 100 gets 100 - 9900 / 199 = 51.
    const int topLevel = tables.rows(TableId::HumanLevel).back().key();
    return makeRival(tables, number, topLevel - (topLevel - 1) * number / (kRivals - 1));
}

// The rivals who can be challenged, from the best down.
std::vector<int> withinReach(int rank) {
    std::vector<int> numbers;
    // The gap widens with distance from the top. Rank 200 has a stride of 5 and reaches 175, 180,
    // 185, 190 and 195, with nobody below; rank 3 has a stride of 1 and reaches 0 to 4, as steps
    // past the top are dropped.
    const int stride = 1 + rank / kStrideDivisor;
    for (int step = kChallengesAbove; step >= 1; --step) {
        if (rank - step * stride >= 0) numbers.push_back(rank - step * stride);
    }
    for (int number = rank; number < std::min(rank + kChallengesBelow, kRivals); ++number) numbers.push_back(number);
    return numbers;
}

int awardPack(const Tables& tables, int rank) {
    const Row pack =
        tables.rows(TableId::GiftPack).findIf([&](Row row) { return row.integer(GiftPack::ArenaRank) > rank; });
    return pack ? pack.key() : -1;
}

ArenaMember memberOf(const Tables& tables, const Player& player, int rank) {
    ArenaMember member;
    member.guid = player.guid();
    member.name = player.name;
    member.level = player.level;
    member.rank = rank;
    for (const Fighter& fighter : teamOf(tables, player, player.team)) {
        // Arrays are filled by position in the team, not by order, so an empty place keeps its
        // default.
        const auto place = static_cast<std::size_t>(fighter.position);
        member.heroTableIds[place] = fighter.kind;
        member.heroValues[place] = fighter.level;
        member.heroColorIds[place] = fighter.color;
    }
    member.winMoney = tables.config(ConfigKey::ArenaWinCoins);
    member.winExperience = tables.config(ConfigKey::ArenaWinExp);
    member.lossMoney = tables.config(ConfigKey::ArenaLossCoins);
    member.lossExperience = tables.config(ConfigKey::ArenaLossExp);
    return member;
}

ArenaMember memberAt(const Turn& turn, int rank) {
    const int own = turn.player.arena.rank;
    if (rank == own) return memberOf(turn.tables, turn.player, rank);
    // Turns a rank into a rival number. With the player at rank 3, rank 2 is rival 2, but rank 4
    // is rival 3.
    return memberOf(turn.tables, rival(turn.tables, rank < own ? rank : rank - 1), rank);
}

int freeChallenges(const Turn& turn) {
    // Paid challenges are counted as well, so the difference can fall below zero and is held at 0.
    return std::max(turn.tables.config(ConfigKey::ArenaChallenges) - turn.player.arena.challengesToday, 0);
}

Seconds nextAward(const Turn& turn) {
    return turn.now + turn.tables.config(ConfigKey::ArenaAwardSeconds);
}

void sendLadder(Turn& turn) {
    ArenaStanding& standing = turn.player.arena;
    // A negative rank marks a player who has not entered yet. The start is rank 200, below all
    // rivals, and the wait for the first award begins now.
    if (standing.rank < 0) standing = {.rank = kRivals, .awardDue = nextAward(turn)};

    GCArenaAskEnterRetPacket ladder;
    ladder.rank = standing.rank;
    ladder.awardId = awardPack(turn.tables, standing.rank);
    ladder.awardSeconds = static_cast<int>(standing.awardDue - turn.now);
    ladder.freeChallenges = freeChallenges(turn);
    for (int rank = 0; rank < kLeaders; ++rank) ladder.leaders.push_back(memberAt(turn, rank));
    for (const int number : withinReach(standing.rank)) {
        // The reverse of the step in memberAt: rivals from the player's rank downwards stand one
        // place lower than their number.
        ladder.rivals.push_back(memberAt(turn, number < standing.rank ? number : number + 1));
    }
    turn.send(ladder);
}

int numberOf(X_GUID guid) {
    const int number = rivalNumber(guid);
    require(number >= 0 && number < kRivals, Text::NoSuchPlayer);
    return number;
}

void challenge(Turn& turn, const CGArenaChallengePacket& request) {
    const Tables& tables = turn.tables;
    ArenaStanding& standing = turn.player.arena;
    require(turn.player.level >= tables.config(ConfigKey::ArenaLevel), Text::LevelTooLow);
    const int number = numberOf(request.opponent);
    // The reach is worked out again from the current rank, so a rival from an outdated ladder is
    // refused.
    require(standing.rank >= 0 && std::ranges::count(withinReach(standing.rank), number) > 0, Text::NoSuchPlayer);
    // Checked before the count goes up: with five free challenges, the sixth is the first to cost
    // coins. Lost fights count too.
    if (freeChallenges(turn) == 0) pay(turn, {.coins = tables.config(ConfigKey::ArenaChallengeCost)});
    ++standing.challengesToday;

    const Player opponent = rival(tables, number);
    const FightOutcome outcome = fight(tables, turn.dice, ownTeam(turn), teamOf(tables, opponent, opponent.team));
    if (outcome.won) {
        // A win over rival 12 from rank 14 moves the player to 12, and that rival to rank 13.
        // Beating a rival further down leaves the rank as it is, because of the minimum.
        standing.rank = std::min(standing.rank, number);
        ++turn.player.deed(AchieveRule::ArenaWins);
    }
    const Goods prize{.coins = tables.config(outcome.won ? ConfigKey::ArenaWinCoins : ConfigKey::ArenaLossCoins),
                      .exp = tables.config(outcome.won ? ConfigKey::ArenaWinExp : ConfigKey::ArenaLossExp)};
    give(turn, prize);

    GCArenaChallengePrizePacket shown;
    shown.firstValue = prize.coins;
    shown.secondValue = prize.exp;
    turn.send(shown);
    // The arena screen that follows the fight does not ask again.
    sendLadder(turn);
    turn.send(outcome.message);
}

void showRival(Turn& turn, const CGArenaAskDetailPacket& request) {
    showHeroesOf(turn, rival(turn.tables, numberOf(request.player)));
}

}  // namespace

void ArenaRules::listen(Requests& requests) const {
    requests.on<CGArenaAskEnterPacket>(sendLadder);
    requests.on(challenge);
    requests.on(showRival);
}

void ArenaRules::onNewDay(Turn& turn) const {
    turn.player.arena.challengesToday = 0;
}

// However long the player was away, one award is waiting.
void ArenaRules::onTime(Turn& turn) const {
    ArenaStanding& standing = turn.player.arena;
    if (standing.rank < 0 || turn.now < standing.awardDue) return;
    // The next award is timed from now and not from the old due time, so missed periods do not add
    // up. It must be set before the ladder is sent, which shows the seconds left.
    standing.awardDue = nextAward(turn);
    const Goods award = giftPack(turn.tables, awardPack(turn.tables, standing.rank));
    give(turn, award);
    const std::string text =
        turn.tables.text(Text::ArenaAwardMail,
                         {std::to_string(standing.rank + 1), std::to_string(award.coins), std::to_string(award.gems)});
    post(turn, {.value = kFightMail, .title = turn.tables.text(Text::ArenaAwardMailTitle), .text = text});
    sendLadder(turn);
}

}  // namespace practice
