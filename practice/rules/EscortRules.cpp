/*
 * Runs the player's escort and the rivals that share the road with it. The player's journey is
 * stored and moved on by the clock, while the rivals are worked out anew whenever they are needed,
 * with only the robberies against them remembered. Setting out starts a journey, travel lets it be
 * waylaid once and then arrive, and robbing looks up its victim among the rivals of that moment.
 * Requests answer with the standing, the whole road or a change to the player's own escort.
 */
#include "practice/rules/EscortRules.h"

#include <algorithm>

#include "practice/fight/Fight.h"
#include "practice/play/Goods.h"
#include "practice/play/Heroes.h"
#include "practice/play/Post.h"
#include "practice/play/Rivals.h"
#include "server/Common/Packets/QuJing/QuJingPackets.h"

namespace practice {
namespace {

using Change = GCQuJingHuSongBroadPacket::Operation;

// Envoys are numbered from 1, which leaves 0 in a journey to mean that no escort is under way.
constexpr int kLowestEnvoy = 1;
// Travellers use the numbers from 3000 to 3319: eight places on the road times forty journeys.
constexpr int kFirstTraveller = 3000;
constexpr int kTravellers = 8;
// After so many journeys a place on the road has the same rival again.
constexpr int kJourneysPerRound = 40;
// A rival with the lowest envoy is this far below the player's level, and each better envoy is guarded better.
constexpr int kLevelsBelow = 4;

// An escort on the road, whoever's it is.
struct Convoy {
    Player owner;
    Row envoy;
    Seconds arrival = 0;
    int timesRobbed = 0;
};

Row envoyRow(const Turn& turn, int id) {
    return turn.tables.row(TableId::QuJing, id);
}

// The table holds hundredths, and adding 50 before the division rounds to the nearest whole: 1249
// gives 12 and 1250 gives 13.
Goods fullLoad(Row envoy) {
    const auto whole = [envoy](QuJing hundredths) { return (envoy.integer(hundredths) + 50) / 100; };
    return {.wood = whole(QuJing::WoodHundredths), .exp = whole(QuJing::ExpHundredths)};
}

// One robbery takes a share of the full load, rounded down. At 20 percent, a load of 13 loses 2.
Goods lootOf(const Turn& turn, Row envoy) {
    const Goods load = fullLoad(envoy);
    const int percent = turn.tables.config(ConfigKey::EscortRobPercent);
    return {.wood = load.wood * percent / 100, .exp = load.exp * percent / 100};
}

// Each robbery takes the same amount, however often the convoy was robbed before: a load of 13
// with a loot of 2 has 9 left after two robberies.
Goods loadLeft(const Turn& turn, const Convoy& convoy) {
    const Goods load = fullLoad(convoy.envoy);
    const Goods loot = lootOf(turn, convoy.envoy);
    return {.wood = load.wood - loot.wood * convoy.timesRobbed, .exp = load.exp - loot.exp * convoy.timesRobbed};
}

// Meant for a journey under way; callers check or set the envoy first, as the load and name are
// read from its row.
Convoy ownConvoy(const Turn& turn) {
    const Journey& journey = turn.player.escort.journey;
    return {turn.player, envoyRow(turn, journey.envoy), journey.arrival, journey.timesRobbed};
}

// The rivals follow from the clock alone: in each place on the road one sets out as the one before arrives.
std::vector<Convoy> rivalConvoys(const Turn& turn) {
    // The last key serves as the number of envoys, so the table's keys must run from 1 without
    // gaps.
    const int envoys = turn.tables.rows(TableId::QuJing).back().key();
    std::vector<Convoy> convoys;
    for (int place = 0; place < kTravellers; ++place) {
        const Row envoy = envoyRow(turn, kLowestEnvoy + place % envoys);
        const Seconds duration = std::max(envoy.integer(QuJing::Seconds), 1);
        // This keeps the two who have the same envoy, and often the same lane, half the road apart.
        const Seconds clock = turn.now + duration * (place + 2) / (2 * envoys);
        // Take four envoys, place 0 and a duration of 1200. At time 10000 the shift is 300, so the
        // clock reads 10300: journey 8, with 700 seconds done and arrival at 10500. At that moment
        // the clock reads 10800 and journey 9 begins.
        const auto journey = static_cast<int>(clock / duration % kJourneysPerRound);

        // For a player of level 20 and four envoys, the rivals are of levels 16 to 19. Low levels
        // are held at 1.
        const int level = std::max(turn.player.level - kLevelsBelow + place % envoys, 1);
        // Journey and place together give the rival's number, so journey 8 in place 0 is number
        // 3064. The same number gives the same guid each time, which is how a later request finds
        // this convoy again.
        Convoy convoy{makeRival(turn.tables, kFirstTraveller + journey * kTravellers + place, level), envoy,
                      turn.now + duration - clock % duration};
        // Rivals are not stored, so the player's own robberies are the sole record of what this
        // one has lost.
        convoy.timesRobbed =
            static_cast<int>(std::ranges::count(turn.player.escort.robberies, convoy.owner.guid(), &Robbery::victim));
        convoys.push_back(std::move(convoy));
    }
    return convoys;
}

QuJingPackData recordOf(const Turn& turn, const Convoy& convoy) {
    const Goods loot = lootOf(turn, convoy.envoy);
    const Goods load = loadLeft(turn, convoy);
    const auto seconds = static_cast<int>(convoy.arrival - turn.now);
    QuJingPackData record;
    record.player = convoy.owner.guid();
    record.name = convoy.owner.name;
    // The values have no names in the packet, so their order is their meaning: loot comes before
    // load, and experience before wood in both.
    record.values = {convoy.owner.level, convoy.envoy.key(), seconds,  convoy.timesRobbed,
                     loot.exp,           loot.wood,          load.exp, load.wood};
    return record;
}

int escortsLeft(const Turn& turn) {
    return std::max(turn.tables.config(ConfigKey::EscortsPerDay) - turn.player.escort.escortsToday, 0);
}

int robsLeft(const Turn& turn) {
    return std::max(turn.tables.config(ConfigKey::EscortRobsPerDay) - turn.player.escort.robsToday, 0);
}

// Place by place, the hero that each envoy's row asks for, beginning with the lowest envoy.
std::array<int, kTeamSize> wantedHeroes(const Turn& turn) {
    std::array<int, kTeamSize> kinds{};
    for (int index = 0; index < std::ssize(kinds); ++index) {
        kinds[index] = envoyRow(turn, kLowestEnvoy + index).integer(QuJing::WantedHero);
    }
    return kinds;
}

void sendStanding(Turn& turn) {
    GCRetQuJingDataPacket standing;
    standing.envoyId = turn.player.escort.offeredEnvoy;
    standing.escortsLeft = escortsLeft(turn);
    standing.robsLeft = robsLeft(turn);
    standing.team = turn.player.escort.team;
    standing.wantedHeroIds = wantedHeroes(turn);
    turn.send(standing);
}

void sendRoad(Turn& turn) {
    const std::vector<Convoy> rivals = rivalConvoys(turn);
    // The road shown goes out of date when the first rival arrives and another takes its place.
    // The player's own escort does not count, as its changes are sent separately.
    turn.player.escort.roadStaleAt = std::ranges::min_element(rivals, {}, &Convoy::arrival)->arrival;

    GCOpenQuJingUIPacket road;
    for (const Convoy& convoy : rivals) road.escorts.push_back(recordOf(turn, convoy));
    if (turn.player.escort.journey.envoy > 0) road.escorts.push_back(recordOf(turn, ownConvoy(turn)));
    turn.send(road);
}

// Reads the journey as it stands, so it must be called after a change but before the journey is
// cleared.
void sendOwnChange(Turn& turn, Change change) {
    GCQuJingHuSongBroadPacket news;
    news.player = turn.player.guid();
    news.operation = change;
    news.escort = recordOf(turn, ownConvoy(turn));
    turn.send(news);
}

// The hours are taken from the lowest envoy's row and hold for all envoys. A period includes its
// start but not its end: 1200 to 1400 covers 1359 and not 1400. A list of fewer than two values
// opens nothing.
bool isRoadOpen(const Turn& turn) {
    const int time = clockTimeOf(turn.now) / 100;
    for (int index = 0; index < kEscortPeriodCount; ++index) {
        const std::vector<int> period = listIn(envoyRow(turn, kLowestEnvoy), columnAt(QuJing::Period1, index));
        if (period.size() >= 2 && time >= period[0] && time < period[1]) return true;
    }
    return false;
}

void requireRoad(const Turn& turn) {
    require(turn.player.level >= turn.tables.config(ConfigKey::EscortLevel), Text::LevelTooLow);
    require(isRoadOpen(turn), Text::ActivityClosed);
}

void setTeam(Turn& turn, const CGQuJingSetMatrixPacket& request) {
    // If a check below refuses the team, the client still receives the standing with the team that
    // remains in force.
    turn.ifRefused(sendStanding);
    const auto wanted = wantedHeroes(turn);
    for (const X_GUID member : request.heroes) {
        // Places may stay empty, but a hero must be of a wanted kind and stand in one place only.
        if (member.isNone()) continue;
        const Hero* hero = require(turn.player.findHero(member), Text::NoSuchHero);
        require(std::ranges::count(wanted, hero->kind) > 0 && std::ranges::count(request.heroes, member) == 1,
                Text::BadTeam);
    }
    turn.player.escort.team = request.heroes;
    sendStanding(turn);
}

// The client adds a recruit to the guards only if it visits the escort's page before it next logs in.
void completeGuards(Turn& turn) {
    TeamGuids& team = turn.player.escort.team;
    // A team with nobody in it is left alone; only one that has at least one guard is filled up.
    if (std::ranges::all_of(team, &X_GUID::isNone)) return;
    const auto wanted = wantedHeroes(turn);
    for (const Hero& hero : turn.player.heroes) {
        if (std::ranges::count(wanted, hero.kind) == 0 || std::ranges::count(team, hero.guid) > 0) continue;
        // Recruits take the empty places from the front, and once the team is full the rest are
        // passed over.
        if (const auto place = std::ranges::find(team, kNoGuid); place != team.end()) *place = hero.guid;
    }
}

Row betterEnvoy(const Turn& turn) {
    return require(envoyRow(turn, turn.player.escort.offeredEnvoy + 1), Text::EnvoyAtTop);
}

void refreshEnvoy(Turn& turn) {
    const Row better = betterEnvoy(turn);
    // The price is due whether or not the envoy improves. Cost and chance both come from the row
    // of the envoy hoped for, and success raises the offer by one step.
    pay(turn, {.coins = better.integer(QuJing::RefreshCost)});
    if (turn.dice.chance(better.integer(QuJing::RefreshChance))) {
        turn.player.escort.offeredEnvoy = better.key();
    } else {
        turn.tell(Text::EnvoyUnchanged);
    }
    sendStanding(turn);
}

void callTopEnvoy(Turn& turn) {
    const int top = turn.tables.rows(TableId::QuJing).back().key();
    // Checked before payment, so nobody pays for an envoy already on offer.
    require(turn.player.escort.offeredEnvoy < top, Text::EnvoyAtTop);
    pay(turn, {.coins = turn.tables.config(ConfigKey::TopEnvoyCost)});
    turn.player.escort.offeredEnvoy = top;
    sendStanding(turn);
}

Team guardsOf(const Turn& turn) {
    return teamOf(turn.tables, turn.player, turn.player.escort.team);
}

void setOut(Turn& turn) {
    EscortStanding& standing = turn.player.escort;
    requireRoad(turn);
    require(standing.journey.envoy == 0, Text::EscortUnderWay);
    require(escortsLeft(turn) > 0, Text::NoEscortsLeft);
    require(!guardsOf(turn).empty(), Text::EscortNeedsHero);

    ++standing.escortsToday;
    // The offer is used up: this journey takes the envoy that was offered, and the next offer
    // starts at the lowest again.
    const Row envoy = envoyRow(turn, std::exchange(standing.offeredEnvoy, kLowestEnvoy));
    standing.journey = {.envoy = envoy.key(), .arrival = turn.now + envoy.integer(QuJing::Seconds)};
    sendOwnChange(turn, Change::Add);
    sendStanding(turn);
}

void waylay(Turn& turn) {
    Journey& journey = turn.player.escort.journey;
    // Set before the fight, so that a journey is waylaid once even if the robber loses.
    journey.waylaid = true;
    const int number = kFirstTraveller + turn.dice.between(0, kTravellers * kJourneysPerRound - 1);
    const Player robber = makeRival(turn.tables, number, std::max(turn.player.level - kLevelsBelow, 1));
    // The robber is the attacking side, so a win here is the player's loss. If the guards hold,
    // nothing is taken and no letter is sent.
    if (!fight(turn.tables, turn.dice, teamOf(turn.tables, robber, robber.team), guardsOf(turn)).won) return;

    ++journey.timesRobbed;
    const int wood = lootOf(turn, envoyRow(turn, journey.envoy)).wood;
    post(turn, {.value = kFightMail,
                .title = turn.tables.text(Text::EscortRobbedMailTitle),
                .text = turn.tables.text(Text::EscortRobbedMail, {robber.name, std::to_string(wood)})});
    sendOwnChange(turn, Change::Update);
}

void arrive(Turn& turn) {
    const Convoy convoy = ownConvoy(turn);
    // Worked out once, so that the award and the letter name the same amounts, less whatever was
    // robbed.
    const Goods load = loadLeft(turn, convoy);
    giveAward(turn, load);
    ++turn.player.deed(AchieveRule::Escorts);
    const std::string text =
        turn.tables.text(Text::EscortArrivedMail,
                         {convoy.envoy.text(QuJing::Name), std::to_string(load.wood), std::to_string(load.exp)});
    post(turn, {.title = turn.tables.text(Text::EscortArrivedMailTitle), .text = text});
    sendOwnChange(turn, Change::Remove);
    // Cleared last, because the news of the removal still describes this journey. An envoy of 0
    // then allows the next escort.
    turn.player.escort.journey = {};
}

void travel(Turn& turn) {
    const Journey& journey = turn.player.escort.journey;
    if (journey.envoy == 0) return;
    const Seconds left = journey.arrival - turn.now;
    // The attempt falls due at the halfway point: with a duration of 1200, once 600 seconds or
    // fewer are left. It comes before the arrival because a long absence or a speed-up can make
    // both due in one call, and the loss must lower the load.
    if (!journey.waylaid && 2 * left <= envoyRow(turn, journey.envoy).integer(QuJing::Seconds)) waylay(turn);
    if (left <= 0) arrive(turn);
}

void speedUp(Turn& turn) {
    Journey& journey = turn.player.escort.journey;
    // Without an escort the envoy is 0, which is below the first row, so the request is refused
    // before payment.
    const Row envoy = require(envoyRow(turn, journey.envoy), Text::EscortNotFound);
    pay(turn, {.coins = envoy.integer(QuJing::SpeedUpCost)});
    journey.arrival -= envoy.integer(QuJing::SpeedUpMinutes) * kMinute;
    sendOwnChange(turn, Change::Update);
    // The shorter journey may now be past halfway or over, and this acts on it at once.
    travel(turn);
}

void rob(Turn& turn, const CGQuJingRobPacket& request) {
    EscortStanding& standing = turn.player.escort;
    requireRoad(turn);
    require(robsLeft(turn) > 0, Text::NoRobsLeft);
    // The road is built for the present moment, so a rival who has arrived since the client drew
    // it is no longer found.
    const std::vector<Convoy> rivals = rivalConvoys(turn);
    const auto victim =
        std::ranges::find(rivals, request.escort, [](const Convoy& convoy) { return convoy.owner.guid(); });
    require(victim != rivals.end(), Text::EscortNotFound);
    require(victim->timesRobbed < turn.tables.config(ConfigKey::EscortRobbedLimit), Text::EscortRobbedOut);

    // Counted before the fight, so a lost attempt also uses up one of the day's robberies.
    ++standing.robsToday;
    const FightOutcome outcome =
        fight(turn.tables, turn.dice, ownTeam(turn), teamOf(turn.tables, victim->owner, victim->owner.team));
    const Goods loot = outcome.won ? lootOf(turn, victim->envoy) : Goods{};
    give(turn, loot);
    // Kept with the victim's arrival time, so that it counts against this journey until then.
    if (outcome.won) standing.robberies.push_back({request.escort, victim->arrival});

    GCQuJingPrizePacket prize;
    prize.envoyId = standing.offeredEnvoy;
    prize.shownPrize = {loot.exp, loot.wood};
    turn.send(prize);
    sendStanding(turn);
    turn.send(outcome.message);
}

}  // namespace

void EscortRules::listen(Requests& requests) const {
    requests.on<CGAskQuJingDataPacket>(sendStanding);
    requests.on<CGOpenQuJingUIPacket>(sendRoad);
    requests.on<CGRefreshQuJingShiZhePacket>(refreshEnvoy);
    requests.on<CGRefreshQuJingTangSengPacket>(callTopEnvoy);
    requests.on<CGQuJingHuSongPacket>(setOut);
    requests.on<CGQuJingSpeedUpPacket>(speedUp);
    requests.on(setTeam);
    requests.on(rob);
}

void EscortRules::onLogin(Turn& turn) const {
    // Zero means that no road has been shown since login, so none is sent until the client opens
    // one.
    turn.player.escort.roadStaleAt = 0;
    completeGuards(turn);
}

void EscortRules::onNewDay(Turn& turn) const {
    turn.player.escort.escortsToday = 0;
    turn.player.escort.robsToday = 0;
    sendStanding(turn);
}

void EscortRules::onTime(Turn& turn) const {
    EscortStanding& standing = turn.player.escort;
    // A robbery is forgotten once its victim arrives. The same rival returns after forty journeys
    // and must then start with a full load.
    std::erase_if(standing.robberies, [&](const Robbery& robbery) { return robbery.arrival <= turn.now; });
    travel(turn);
    // Not until the client's own countdown has freed the lane of the rival who arrived.
    if (standing.roadStaleAt > 0 && turn.now > standing.roadStaleAt + 1) sendRoad(turn);
}

}  // namespace practice
