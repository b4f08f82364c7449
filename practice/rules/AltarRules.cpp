/*
 * Runs the altars, where one request either chooses an altar or sacrifices at it. The player's map
 * holds an Altar for each one visited, with its damage so far and its gifts, which are drawn when
 * it is made. A sacrifice costs items and adds damage until the limit is reached; the next one
 * claims the gifts and puts a fresh altar in its place. The chosen altar is copied into the turn's
 * detail after each request that succeeds.
 */
#include "practice/rules/AltarRules.h"

#include <algorithm>

#include "practice/play/Goods.h"
#include "server/Common/Packets/Activity/ActivityPackets.h"

namespace practice {
namespace {

// A gift that the altar shows already is drawn again, up to so many times.
constexpr int kDrawsForVariety = 8;

// Draws twice: first one of five lists by weight, then a kind from that list. The line is an index
// into the table's rows, not a key.
int drawAward(Turn& turn, int line) {
    using enum SacrificeAward;
    constexpr std::array kLists{Items1, Items2, Items3, Items4, Items5};
    const Row awards = require(turn.tables.rows(TableId::SacrificeAward)[line], Text::RequestRefused);
    const std::array weights{awards.integer(Weight1), awards.integer(Weight2), awards.integer(Weight3),
                             awards.integer(Weight4), awards.integer(Weight5)};
    // The weighted draw yields an index into kLists, so the lists and the weights must keep the
    // same order.
    const std::vector<int> kinds = listIn(awards, kLists[turn.dice.weighted(weights)]);
    return turn.dice.pick(kinds);
}

// Its first gift is a special one.
Altar emptyAltar(Turn& turn, Row row) {
    Altar altar;
    Sacrifice line = Sacrifice::SpecialAward;
    for (int& award : altar.awards) {
        // Starting from the slot's own value makes the count at least 1, so a first draw is
        // certain. Later draws happen only while the kind is already among the awards. If a list
        // holds a single kind, the loop stops after eight draws and keeps the repeat.
        int kind = award;
        for (int draw = 0; draw < kDrawsForVariety && std::ranges::count(altar.awards, kind) > 0; ++draw) {
            kind = drawAward(turn, row.integer(line));
        }
        award = kind;
        line = Sacrifice::NormalAward;
    }
    return altar;
}

void offer(Turn& turn, Row row, Altar& altar) {
    pay(turn, {.items = {{row.integer(Sacrifice::CostItem), row.integer(Sacrifice::CostCount)}}});
    const int damage = turn.dice.between(row.integer(Sacrifice::MinDamage), row.integer(Sacrifice::MaxDamage));
    // The cap brings a full altar to exactly its limit: 95 plus 10 with a limit of 100 gives 100.
    altar.damage = std::min(altar.damage + damage, row.integer(Sacrifice::Limit));
}

void claim(Turn& turn, Row row, Altar& altar) {
    Goods gifts;
    // The gifts must be read before the altar is replaced below.
    for (const int kind : altar.awards) gifts.items.push_back({kind, 1});
    giveAward(turn, gifts);
    altar = emptyAltar(turn, row);
}

void describeAltar(Turn& turn) {
    const Activities& own = turn.player.activities;
    // A lookup by find adds no entry; a player without a chosen altar is shown an empty one.
    const auto chosen = own.altars.find(own.chosenAltar);
    const Altar altar = chosen == own.altars.end() ? Altar{} : chosen->second;
    turn.detail().sacrificeId = own.chosenAltar;
    turn.detail().sacrificeDamage = altar.damage;
    turn.detail().sacrificeAwards = altar.awards;
}

// An altar keeps what it has been given, and its gifts, while another is chosen.
void visitAltar(Turn& turn, const CGSacrificePacket& request) {
    const bool sacrificing = request.operation == EM_SACRIFICE_OPER_TYPE::Sacrifice;
    // Not for a choice: a client without an altar would choose again at each answer.
    if (sacrificing) turn.ifRefused(describeAltar);
    const Row row = require(turn.tables.row(TableId::Sacrifice, request.altarId), Text::RequestRefused);
    require(turn.player.level >= row.integer(Sacrifice::OpenLevel), Text::LevelTooLow);
    Activities& own = turn.player.activities;
    own.chosenAltar = row.key();
    // Gifts are drawn on the first visit only, so choosing an altar again cannot change them.
    if (!own.altars.contains(row.key())) own.altars[row.key()] = emptyAltar(turn, row);

    if (sacrificing) {
        // The offering that fills the altar does not claim it. The next sacrifice finds the damage
        // at the limit and claims, without paying the cost.
        Altar& altar = own.altars[row.key()];
        (altar.damage < row.integer(Sacrifice::Limit) ? offer : claim)(turn, row, altar);
    }
    describeAltar(turn);
}

}  // namespace

void AltarRules::listen(Requests& requests) const {
    requests.on(visitAltar);
}

void AltarRules::describe(Turn& turn) const {
    describeAltar(turn);
}

}  // namespace practice
