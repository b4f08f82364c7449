/*
 * Runs the player's grove: it grows wood, can be upgraded, and is raided by made-up rivals whom
 * the player may raid in turn. A rival is just a number from which the same opponent is built
 * again, so the target shown and the one fought agree without being stored. Finding a target keeps
 * its number until a raid or rematch takes it, and a lost defence leaves a letter that allows one
 * revenge. As time passes, growth is settled first, then the upgrade and any raid that is due.
 */
#include "practice/rules/GroveRules.h"

#include <algorithm>

#include "practice/fight/Fight.h"
#include "practice/play/Goods.h"
#include "practice/play/Heroes.h"
#include "practice/play/Post.h"
#include "practice/play/Rivals.h"
#include "server/Common/Packets/Wood/WoodPackets.h"

namespace practice {
namespace {

using TargetKind = GCWoodRetRobObjPacket::Kind;

constexpr int kHarvestsPerHour = 4;
// An hour in four parts makes a harvest every 900 seconds.
constexpr Seconds kHarvestPeriod = kHour / kHarvestsPerHour;
constexpr Seconds kBetweenRaids = 8 * kHour;

constexpr int kFirstRival = 1000;
constexpr int kLastRival = 1999;
// Rivals raid and defend with heroes of this share of the player's level.
constexpr int kRivalLevelPercent = 75;
constexpr int kLeastStockPercent = 30;
// The value of a raid report.
constexpr int kUnavenged = 1;

// The tutorial is played at level 1, and nothing may keep the player from the raid that it asks for.
bool isNovice(const Player& player) {
    return player.level == 1;
}

Row levelRow(const Tables& tables, const Grove& grove) {
    return tables.row(TableId::Wood, grove.level);
}

// The product is formed in 64 bits, since a large store times the percentage could overflow an
// int.
int lootOf(const Tables& tables, int wood) {
    return static_cast<int>(std::int64_t{wood} * tables.config(ConfigKey::RaidLootPercent) / 100);
}

// The client knows a guardian by its table id.
Hero guardianOf(const Tables& tables, const Grove& grove) {
    const int kind = levelRow(tables, grove).integer(Wood::Guardian);
    return newHero(tables, X_GUID(static_cast<std::uint64_t>(kind)), kind);
}

// The guardian is not among the stored defenders; it is put in its own place here, over whoever
// stands there.
TeamGuids defenceOf(const Tables& tables, const Grove& grove) {
    TeamGuids places = grove.defenders;
    places.at(static_cast<std::size_t>(grove.guardianPlace)) = guardianOf(tables, grove).guid;
    return places;
}

// The owner is taken by value, so the guardian becomes a guest of the copy and never of the real
// player.
Team defendersOf(const Tables& tables, Player owner) {
    owner.guests.push_back(guardianOf(tables, owner.grove));
    return teamOf(tables, owner, defenceOf(tables, owner.grove));
}

// With a grove that is within a level of the player's. A novice meets the weakest guardian, and alone.
Player rivalOf(const Turn& turn, int number) {
    // Seeded with the rival's number, so the same number throws the same dice each time. The order
    // of the throws matters too: level first, then stock. The result also depends on the player's
    // level and grove, and shifts when those do.
    Dice dice(static_cast<std::uint64_t>(number));
    Player rival = makeRival(turn.tables, number, std::max(turn.player.level * kRivalLevelPercent / 100, 1));
    Grove& grove = rival.grove;
    const int highest = isNovice(turn.player) ? 1 : turn.tables.rows(TableId::Wood).back().key();
    // A grove of level 5 meets rivals of levels 4 to 6, held within the rows of the table.
    grove.level = std::clamp(turn.player.grove.level + dice.between(-1, 1), 1, highest);
    if (!isNovice(turn.player)) grove.defenders = rival.team;
    // The guardian takes the place after the rival's heroes, or the last place if they fill the
    // team.
    grove.guardianPlace = std::min<int>(static_cast<int>(rival.heroes.size()), kTeamSize - 1);
    // A capacity of 1000 and a throw of 45 give a stock of 450.
    rival.wood = levelRow(turn.tables, grove).integer(Wood::Capacity) * dice.between(kLeastStockPercent, 100) / 100;
    return rival;
}

void sendTarget(Turn& turn, int number, TargetKind kind) {
    const Player rival = rivalOf(turn, number);
    const int raidsPerDay = turn.tables.config(ConfigKey::RaidsPerDay);
    GCWoodRetRobObjPacket packet;
    packet.kind = kind;
    cRobWoodData& target = packet.target;
    target.name = rival.name;
    target.level = rival.grove.level;
    // The client is shown what a win would bring, not the rival's whole stock.
    target.wood = lootOf(turn.tables, rival.wood);
    target.rematchCost = turn.tables.config(ConfigKey::RaidRematchCost);
    target.shownPair = {raidsPerDay - turn.player.grove.raidsToday, raidsPerDay};
    for (const Fighter& fighter : defendersOf(turn.tables, rival)) {
        target.defenders.at(static_cast<std::size_t>(fighter.position)) = {fighter.kind, fighter.color, fighter.level};
    }
    turn.send(packet);
}

void upgrade(Turn& turn) {
    Grove& grove = turn.player.grove;
    const Row row = levelRow(turn.tables, grove);
    // The next level is looked up only to see that it exists; the price, the time and the level
    // required of the player are in the row of the present one.
    require(turn.tables.row(TableId::Wood, grove.level + 1), Text::WoodAtTopLevel);
    require(grove.upgradeEnds == 0 && turn.player.level >= row.integer(Wood::PlayerLevel), Text::WoodUpgradeRefused);
    pay(turn, {.coins = row.integer(Wood::UpgradeCost)});
    grove.upgradeEnds = turn.now + row.integer(Wood::UpgradeMinutes) * kMinute;
    sendGrove(turn);
}

// A target stays until it is raided or another is paid for.
void findTarget(Turn& turn) {
    Grove& grove = turn.player.grove;
    require(turn.now >= grove.restedAt, Text::RaidCoolingDown);
    require(grove.raidsToday < turn.tables.config(ConfigKey::RaidsPerDay), Text::NoRaidsLeft);
    // A negative target means none. Asking again shows the same rival, so a better one cannot be
    // had for free.
    if (grove.target < 0) grove.target = turn.dice.between(kFirstRival, kLastRival);
    sendTarget(turn, grove.target, TargetKind::Rob);
}

int takeTarget(Turn& turn) {
    require(turn.player.grove.target >= 0, Text::NoRaidTarget);
    return std::exchange(turn.player.grove.target, -1);
}

void rematch(Turn& turn) {
    // Refuses if there is no target to replace, and clears the old one so that findTarget draws
    // another.
    takeTarget(turn);
    pay(turn, {.coins = turn.tables.config(ConfigKey::RaidRematchCost)});
    findTarget(turn);
}

void attack(Turn& turn, int number) {
    const Player rival = rivalOf(turn, number);
    const FightOutcome outcome = fight(turn.tables, turn.dice, ownTeam(turn), defendersOf(turn.tables, rival));
    // Attacking gives up the player's own protection, whether the fight is won or lost.
    turn.player.grove.protectedUntil = 0;
    GCWoodRobPrizePacket prize;
    if (outcome.won) {
        prize.wood = lootOf(turn.tables, rival.wood);
        give(turn, {.wood = prize.wood});
        ++turn.player.deed(AchieveRule::RaidWins);
    }
    turn.send(prize);
    // The screen that follows the fight does not ask again.
    sendGrove(turn);
    turn.send(outcome.message);
}

void rob(Turn& turn) {
    Grove& grove = turn.player.grove;
    // A novice's raid costs neither one of the day's raids nor a rest.
    if (!isNovice(turn.player)) {
        ++grove.raidsToday;
        grove.restedAt = turn.now + turn.tables.config(ConfigKey::RaidCooldownSeconds);
    }
    attack(turn, takeTarget(turn));
}

Letter& unavengedReport(Turn& turn) {
    // The letter was chosen when the revenge target was asked for. It must still be in the mail,
    // be a raid report with its attempt unspent, and come from a sender who is a rival.
    const auto report = std::ranges::find(turn.player.mail, turn.player.grove.revengeMail, &Letter::index);
    require(report != turn.player.mail.end() && report->type == MailType::RaidReport && report->value > 0 &&
                rivalNumber(report->sender) >= 0,
            Text::RevengeUnavailable);
    return *report;
}

void findRevengeTarget(Turn& turn, int mailIndex) {
    turn.player.grove.revengeMail = mailIndex;
    sendTarget(turn, rivalNumber(unavengedReport(turn).sender), TargetKind::Revenge);
}

// A report allows one attempt, which needs no rest and is not one of the day's raids.
void revenge(Turn& turn) {
    Letter& report = unavengedReport(turn);
    // Spent before the fight, so a defeat uses up the attempt as well.
    report.value = 0;
    attack(turn, rivalNumber(report.sender));
}

void ask(Turn& turn, const CGWoodAskPacket& request) {
    switch (request.request) {
        case WoodRequest::OwnWood: return sendGrove(turn);
        case WoodRequest::Upgrade: return upgrade(turn);
        case WoodRequest::FindTarget: return findTarget(turn);
        case WoodRequest::Rematch: return rematch(turn);
        case WoodRequest::Rob: return rob(turn);
        case WoodRequest::FindRevengeTarget: return findRevengeTarget(turn, request.mailIndex);
        case WoodRequest::Revenge: return revenge(turn);
    }
    // Reached when the client sends a value that matches none of the cases.
    refuse(Text::RequestRefused);
}

void setDefenders(Turn& turn, const CGWoodSetMatrixPacket& request) {
    Player& player = turn.player;
    TeamGuids heroes = request.heroes;
    // The client sends the guardian among the heroes. Its entry is found by guid and emptied, and
    // its position is stored separately, so that the list kept holds the player's own heroes
    // alone.
    const auto guardian = std::ranges::find(heroes, guardianOf(turn.tables, player.grove).guid);
    require(guardian != heroes.end(), Text::GuardianMustDefend);
    *guardian = kNoGuid;
    for (const X_GUID hero : heroes) {
        if (hero.isNone()) continue;
        require(player.findHero(hero), Text::NoSuchHero);
        // A hero of the player's main team may not be added to the defence, but one who already
        // defends may stay or change places.
        const bool mayDefend =
            std::ranges::count(player.team, hero) == 0 || std::ranges::count(player.grove.defenders, hero) > 0;
        require(mayDefend && std::ranges::count(heroes, hero) == 1, Text::BadTeam);
    }
    player.grove.defenders = heroes;
    player.grove.guardianPlace = static_cast<int>(guardian - heroes.begin());
    sendGrove(turn);
}

// Wood from elsewhere may exceed the capacity; the grove then adds none.
void harvestUntil(Turn& turn, Seconds time) {
    Grove& grove = turn.player.grove;
    const Row row = levelRow(turn.tables, grove);
    // Without its level's row the grove would seem to grow nothing, and the time would be lost; it waits instead.
    if (!row) return;
    // Only whole periods count, and the rest is carried over: after 2000 seconds there are 2
    // harvests, lastHarvest moves on by 1800 and 200 seconds remain. An hourly production of 100
    // then gives 50 wood.
    const Seconds harvests = std::max<Seconds>(time - grove.lastHarvest, 0) / kHarvestPeriod;
    grove.lastHarvest += harvests * kHarvestPeriod;
    const std::int64_t grown = harvests * row.integer(Wood::Production) / kHarvestsPerHour;
    // Growth beyond the room left is lost, as its time has already been counted.
    const int room = row.integer(Wood::Capacity) - turn.player.wood;
    give(turn, {.wood = static_cast<int>(std::min<std::int64_t>(grown, room))});
}

void sufferRaid(Turn& turn) {
    const Tables& tables = turn.tables;
    const Player raider = rivalOf(turn, turn.dice.between(kFirstRival, kLastRival));
    Letter report{.type = MailType::RaidReport, .sender = raider.guid(), .senderName = raider.name};
    // The raider is the attacking side, so a win here means that the player's defence has failed.
    if (fight(tables, turn.dice, teamOf(tables, raider, raider.team), defendersOf(tables, turn.player)).won) {
        const int loot = lootOf(tables, turn.player.wood);
        pay(turn, {.wood = loot});
        turn.player.grove.protectedUntil = turn.now + tables.config(ConfigKey::RaidProtectionSeconds);
        // Only a successful raid marks its report as open to revenge.
        report.value = kUnavenged;
        report.title = tables.text(Text::RaidedMailTitle);
        report.text = tables.text(Text::RaidedMail, {raider.name, std::to_string(loot)});
    } else {
        report.title = tables.text(Text::RaidRepelledMailTitle);
        report.text = tables.text(Text::RaidRepelledMail, {raider.name});
    }
    post(turn, report);
}

}  // namespace

void sendGrove(Turn& turn) {
    // Times already past, and the 0 that stands for none, are sent as 0 seconds.
    const auto secondsUntil = [&](Seconds time) { return static_cast<int>(std::max<Seconds>(time - turn.now, 0)); };
    const Grove& grove = turn.player.grove;
    GCWoodRetEnterPacket packet;
    packet.wood = {.level = grove.level,
                   .upgradeSeconds = secondsUntil(grove.upgradeEnds),
                   .storedWood = turn.player.wood,
                   .defenders = defenceOf(turn.tables, grove)};
    packet.robCooldownSeconds = secondsUntil(grove.restedAt);
    packet.protectionSeconds = secondsUntil(grove.protectedUntil);
    turn.send(packet);
}

void GroveRules::listen(Requests& requests) const {
    requests.on(ask);
    requests.on(setDefenders);
}

void GroveRules::onCreate(Turn& turn) const {
    // Both clocks start at creation, so a new grove has no growth owed to it and no raid due from
    // earlier time.
    turn.player.grove.lastHarvest = turn.player.grove.lastRaided = turn.now;
}

void GroveRules::onNewDay(Turn& turn) const {
    turn.player.grove.raidsToday = 0;
}

// However long the player was away, the grove was raided only once.
void GroveRules::onTime(Turn& turn) const {
    Grove& grove = turn.player.grove;
    const bool upgraded = grove.upgradeEnds != 0 && turn.now >= grove.upgradeEnds;
    if (upgraded) {
        // Growth up to the end of the upgrade is settled at the old level, and only then does the
        // level rise. The next harvest covers the time since at the new rate, so an absence that
        // spans the upgrade is split correctly.
        harvestUntil(turn, std::exchange(grove.upgradeEnds, 0));
        ++grove.level;
    }
    harvestUntil(turn, turn.now);

    // A raid is due eight hours after the last one or when protection ends, whichever is later.
    const bool raided =
        !isNovice(turn.player) && turn.now >= std::max(grove.lastRaided + kBetweenRaids, grove.protectedUntil);
    if (raided) {
        // Set even if the raid is then repelled, so the next is at least eight hours away.
        grove.lastRaided = turn.now;
        sufferRaid(turn);
    }
    if (upgraded || raided) sendGrove(turn);
}

}  // namespace practice
