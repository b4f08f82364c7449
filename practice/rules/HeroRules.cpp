/*
 * Answers requests for the hero list, sets the team, and raises heroes by evolving them or giving
 * them bear points. The handlers change the player; report compares the result with the earlier
 * state and sends the heroes and the team that differ. Requests for the recruit offers arrive
 * through the same packet as the hero list and are passed on to the recruit rules.
 */
#include "practice/rules/HeroRules.h"

#include <algorithm>

#include "practice/play/Goods.h"
#include "practice/play/Heroes.h"
#include "practice/rules/RecruitRules.h"

namespace practice {
namespace {

// The evolve screen asks no bear points of a hero above this quality.
constexpr int kLastQualityNeedingBearPoints = 4;

// Each entry carries the slot in the whole list, not its place in the packet, so a partial list
// can be sent for new heroes alone.
void sendHeroesFrom(Turn& turn, std::size_t firstSlot) {
    const std::vector<Hero>& heroes = turn.player.heroes;
    GCNewHeroListPacket list = emptyHeroList(turn.player, EM_HERO_CONTAINER_TYPE::HeroList, kMaxHeroes);
    for (std::size_t slot = firstSlot; slot < heroes.size(); ++slot) {
        list.entries.push_back({recordOf(turn.tables, turn.player, heroes[slot]), static_cast<std::int16_t>(slot)});
    }
    turn.send(list);
}

void sendHeroes(Turn& turn, const CGAskHeroListPacket& request) {
    if (request.container == EM_HERO_CONTAINER_TYPE::RecruitOffers) return sendOffers(turn);
    require(request.container == EM_HERO_CONTAINER_TYPE::HeroList, Text::RequestRefused);
    sendHeroesFrom(turn, 0);
}

void setTeam(Turn& turn, const CGSetMatrixObjectPacket& request) {
    TeamGuids team;
    // findFighter may accept fighters that findHero doesn't know. Only the player's own heroes
    // count towards TeamSize, and at least one of them is needed.
    int ownHeroes = 0;
    for (const auto& entry : request.entries) {
        require(turn.player.findFighter(entry.hero), Text::NoSuchHero);
        const auto place = static_cast<std::size_t>(entry.slot);
        // The cast turns a negative slot into a huge number, which fails the range check. That
        // check must come first, since team[place] is read next. A slot or a hero given twice is
        // refused too.
        require(place < team.size() && team[place].isNone() && std::ranges::count(team, entry.hero) == 0,
                Text::BadTeam);
        team[place] = entry.hero;
        if (turn.player.findHero(entry.hero)) ++ownHeroes;
    }
    require(ownHeroes > 0 && ownHeroes <= turn.tables.config(ConfigKey::TeamSize), Text::BadTeam);
    // Stored only after all checks, so a bad entry leaves the old team in place.
    turn.player.team = team;
    // Sent even if the same team is set again, when report would find no change.
    turn.detail().fightHeroes = team;
}

void evolve(Turn& turn, const CGImproveHeroPacket& request) {
    Hero* hero = require(turn.player.findHero(request.hero), Text::NoSuchHero);
    const Row next = require(turn.tables.row(TableId::HeroQuality, hero->quality + 1), Text::HeroAtTopQuality);
    // A hero of quality 4 must meet the need in row 5; from quality 5 on nothing is asked. The
    // points are a threshold and aren't spent.
    if (hero->quality <= kLastQualityNeedingBearPoints) {
        require(hero->bearPoints >= next.integer(HeroQuality::NeedBearPoint), Text::NotEnoughBearPoints);
    }
    const int material = turn.tables.row(TableId::HeroAttr, hero->kind).integer(HeroAttr::EvolveItem);
    const int stones = next.integer(HeroQuality::ItemCount);
    require(turn.player.countItems(material) >= stones, Text::NotEnoughSoulStones);
    pay(turn, {.items = {{material, stones}}});
    ++hero->quality;
    hero->bearPoints += next.integer(HeroQuality::BearPointGain);
    turn.tell(Text::HeroEvolved);
}

void distributeBearPoints(Turn& turn, const CGDistribHeroBearpointPacket& request) {
    for (const auto& entry : request.entries) {
        Hero* hero = require(turn.player.findHero(entry.hero), Text::NoSuchHero);
        // Worked out anew for each entry, so earlier points in the same request count. With a
        // limit of 50 and 45 points held, entries of 3 and 3 find room for 5, then 2, and the
        // second is refused.
        const int room = bearPointLimit(turn.tables, *hero) - hero->bearPoints;
        require(entry.points > 0 && entry.points <= room, Text::RequestRefused);
        pay(turn, {.bearPoints = entry.points});
        hero->bearPoints += entry.points;
    }
}

}  // namespace

void HeroRules::listen(Requests& requests) const {
    requests.on(sendHeroes);
    requests.on(setTeam);
    requests.on(evolve);
    requests.on(distributeBearPoints);
}

void HeroRules::onCreate(Turn& turn) const {
    Player& player = turn.player;
    player.heroes.push_back(newHero(turn.tables, player.newGuid(), turn.tables.config(ConfigKey::StarterHero)));
    player.team.front() = player.heroes.front().guid;
}

void HeroRules::describe(Turn& turn) const {
    turn.detail().fightHeroes = turn.player.team;
}

// Heroes never leave the list, so they keep their slots.
void HeroRules::report(Turn& turn, const Player& before) const {
    const std::vector<Hero>& heroes = turn.player.heroes;
    // With 3 heroes before and 4 now, slots 0 to 2 are compared and the list is then sent from
    // slot 3.
    for (std::size_t slot = 0; slot < before.heroes.size(); ++slot) {
        if (heroes.at(slot) != before.heroes[slot]) reportHero(turn, heroes[slot], before.heroes[slot]);
    }
    if (heroes.size() > before.heroes.size()) sendHeroesFrom(turn, before.heroes.size());
    if (turn.player.team != before.team) describe(turn);
}

}  // namespace practice
