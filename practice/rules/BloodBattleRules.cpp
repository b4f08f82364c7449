#include "practice/rules/BloodBattleRules.h"

#include <algorithm>

#include "practice/fight/Fight.h"
#include "practice/play/Goods.h"
#include "practice/play/Heroes.h"
#include "server/Common/Packets/Stair/StairPackets.h"

namespace practice {
namespace {

constexpr int kChoices = kStairChoices;
constexpr int kFrontRowSize = 3;
constexpr int kNoItem = -1;
constexpr int kPercentPerExtraFloor = 10;

struct Group {
    int monsters = -1;
    int score = 0;
    int item = kNoItem;
};

// The client has no page for a summit, so the tower has none: above the table's floors its last one comes again.
Row floorOf(const Turn& turn) {
    const Row floor = turn.tables.row(TableId::StairBonus, turn.player.blood.climb.floor);
    return floor ? floor : turn.tables.rows(TableId::StairBonus).back();
}

// The client shows the last group first, so the hardest has index 0.
Group groupOf(Row floor, int index) {
    const int score = kChoices - index;
    return {.monsters = floor.integer(columnAt(StairBonus::Monster1, score - 1)),
            .score = score,
            .item = score == kChoices ? floor.integer(StairBonus::Item) : kNoItem};
}

// The back row is hidden until the player has looked.
StairMonsterGroup describeGroup(const Turn& turn, int index) {
    const Group group = groupOf(floorOf(turn), index);
    StairMonsterGroup shown{.awardKind = group.score, .awardItemId = group.item};
    for (const Fighter& monster : monstersOf(turn.tables, group.monsters)) {
        if (monster.position < kFrontRowSize || turn.player.blood.climb.scouted.contains(index)) {
            shown.monsterIds[monster.position] = monster.kind;
        } else {
            shown.monsterMarks[monster.position] = 1;
        }
    }
    return shown;
}

int floorsToBuffer(const Turn& turn) {
    const int period = std::max(turn.tables.config(ConfigKey::BloodBufferFloors), 1);
    return period - (turn.player.blood.climb.floor - 1) % period;
}

void sendEntrance(Turn& turn) {
    const BloodStanding& standing = turn.player.blood;
    GCStairRetEnterPacket entrance;
    entrance.enterInfo = {standing.climbsToday, turn.tables.config(ConfigKey::BloodClimbsPerDay), standing.climb.floor,
                          standing.bestScore, standing.bestFloor};
    turn.send(entrance);
}

void sendOffer(Turn& turn) {
    const Climb& climb = turn.player.blood.climb;
    GCStairPlusPacket offer;
    for (int choice = 0; choice < kChoices; ++choice) {
        const Row buffer = turn.tables.row(TableId::StairPlus, choice);
        offer.bufferPrice[choice] = buffer.integer(StairPlus::Price);
        offer.bufferGain[choice] = buffer.integer(StairPlus::Gain);
    }
    offer.floorInfo = {climb.floor, climb.score, climb.points};
    turn.send(offer);
}

void sendFloor(Turn& turn) {
    BloodStanding& standing = turn.player.blood;
    Climb& climb = standing.climb;
    // The client counts the offers that it gets, so each is sent only once.
    if (climb.offer == Climb::Offer::Due) {
        climb.offer = Climb::Offer::Sent;
        sendOffer(turn);
    }

    GCStairMonsterGroupPacket floor;
    floor.floorInfo = {climb.floor,      climb.score,      climb.points,    floorsToBuffer(turn),
                       climb.buffers[0], climb.buffers[1], climb.buffers[2]};
    for (int index = 0; index < kChoices; ++index) floor.groups[index] = describeGroup(turn, index);
    floor.recordInfo = {standing.bestScore, standing.bestFloor};
    turn.send(floor);
}

// A climb that is under way is resumed, and costs no try.
void start(Turn& turn) {
    BloodStanding& standing = turn.player.blood;
    require(turn.player.level >= turn.tables.config(ConfigKey::ActivityLevel), Text::LevelTooLow);
    if (!standing.climb.running) {
        require(++standing.climbsToday <= turn.tables.config(ConfigKey::BloodClimbsPerDay), Text::NoTriesLeft);
        standing.climb = {.running = true, .floor = 1};
    }
    sendFloor(turn);
}

Team bufferedTeam(const Turn& turn) {
    Team team = ownTeam(turn);
    for (int choice = 0; choice < kChoices; ++choice) {
        const AttributeId attribute{turn.tables.row(TableId::StairPlus, choice).integer(StairPlus::Attribute)};
        for (Fighter& hero : team) hero.attributes.scale(attribute, 100 + turn.player.blood.climb.buffers[choice]);
    }
    return team;
}

Team opponentsOf(const Turn& turn, const Group& group) {
    const int extraFloors = turn.player.blood.climb.floor - floorOf(turn).key();
    Team team = monstersOf(turn.tables, group.monsters);
    for (Fighter& monster : team) monster.attributes.strengthen(100 + extraFloors * kPercentPerExtraFloor);
    return team;
}

void rewardWin(Turn& turn, const Group& group) {
    Goods award{.coins = floorOf(turn).integer(StairBonus::Coins) * group.score};
    if (group.item != kNoItem) award.items.push_back({group.item, 1});
    give(turn, award);

    GCStairPrizePacket prize;
    prize.firstValue = group.score;
    prize.secondValue = award.coins;
    prize.awardItemId = group.item;
    turn.send(prize);
}

void ascend(Turn& turn, int score) {
    BloodStanding& standing = turn.player.blood;
    Climb& climb = standing.climb;
    climb.score += score;
    climb.points += score;
    standing.bestFloor = std::max(standing.bestFloor, climb.floor);
    standing.bestScore = std::max(standing.bestScore, climb.score);
    turn.player.deed(AchieveRule::BloodFloor) = standing.bestFloor;

    if (floorsToBuffer(turn) == 1) climb.offer = Climb::Offer::Due;
    ++climb.floor;
    climb.scouted.clear();
    sendFloor(turn);
}

void fightGroup(Turn& turn, int index) {
    if (turn.player.blood.climb.offer != Climb::Offer::None) return sendFloor(turn);
    // The client allows one press of a fight button each time that it is sent the floor.
    turn.ifRefused(sendFloor);
    const Group group = groupOf(floorOf(turn), index);
    const FightOutcome outcome = fight(turn.tables, turn.dice, bufferedTeam(turn), opponentsOf(turn, group));

    // The report goes first: news of the climb would turn the page while the main scene is still on show.
    turn.send(outcome.message);
    if (outcome.won) {
        rewardWin(turn, group);
        ascend(turn, group.score);
    } else {
        turn.player.blood.climb.running = false;
        sendEntrance(turn);
    }
}

// The client has used up its offer whatever the answer, so one that the points do not cover is simply lost.
void takeBuffer(Turn& turn, int choice) {
    Climb& climb = turn.player.blood.climb;
    require(std::exchange(climb.offer, Climb::Offer::None) != Climb::Offer::None, Text::RequestRefused);
    const Row buffer = turn.tables.row(TableId::StairPlus, choice);
    if (climb.points >= buffer.integer(StairPlus::Price)) {
        climb.points -= buffer.integer(StairPlus::Price);
        climb.buffers[choice] += buffer.integer(StairPlus::Gain);
    }
    sendFloor(turn);
}

void scout(Turn& turn, int index) {
    turn.player.blood.climb.scouted.insert(index);
    sendFloor(turn);
}

void chooseOnFloor(Turn& turn, int choice, void (*act)(Turn&, int)) {
    require(choice >= 0 && choice < kChoices, Text::RequestRefused);
    if (turn.player.blood.climb.running) return act(turn, choice);
    // Not a refusal, which would leave the client on a floor that is no more.
    turn.tell(Text::NoClimbRunning);
    sendEntrance(turn);
}

void answer(Turn& turn, const CGStairAskPacket& ask) {
    switch (ask.request) {
        case StairRequest::Enter: return sendEntrance(turn);
        case StairRequest::Start: return start(turn);
        case StairRequest::FightGroup: return chooseOnFloor(turn, ask.value, fightGroup);
        case StairRequest::TakeBuffer: return chooseOnFloor(turn, ask.value, takeBuffer);
        case StairRequest::ShowGroup: return chooseOnFloor(turn, ask.value, scout);
    }
    refuse(Text::RequestRefused);
}

}  // namespace

void BloodBattleRules::listen(Requests& requests) const {
    requests.on(answer);
}

void BloodBattleRules::onLogin(Turn& turn) const {
    Climb::Offer& offer = turn.player.blood.climb.offer;
    if (offer == Climb::Offer::Sent) offer = Climb::Offer::Due;
}

void BloodBattleRules::onNewDay(Turn& turn) const {
    turn.player.blood.climbsToday = 0;
}

}  // namespace practice
