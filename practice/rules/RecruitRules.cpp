/*
 * Draws hero offers, recruits from them and refreshes them for a free refresh or coins. An offer
 * of a hero the player already owns is a sprite, which yields evolve items instead of a hero.
 * Taken offers stay in the list, where their number sets the next price, until a refresh replaces
 * them all. report tells a redraw from a mere recruit by comparing the offers' guids.
 */
#include "practice/rules/RecruitRules.h"

#include <algorithm>

#include "practice/play/Goods.h"
#include "practice/play/Heroes.h"
#include "practice/play/Post.h"

namespace practice {
namespace {

constexpr auto kOffers = EM_HERO_CONTAINER_TYPE::RecruitOffers;

// An open sprite offer has both bits set, a taken hero offer none.
int statusOf(const Offer& offer) {
    return (offer.taken ? 0 : statusMask(HeroStatusBit::CanRecruit)) |
           (offer.sprite ? statusMask(HeroStatusBit::Sprite) : 0);
}

int takenOffers(const Player& player) {
    return static_cast<int>(std::ranges::count(player.offers, true, &Offer::taken));
}

// Ties count as rarest, and other heroes with a weight of 0 are left out. Among weights 0, 5, 5
// and 20, both heroes of weight 5 pass and the one of 20 doesn't.
bool isAmongTheRarest(const Tables& tables, Row hero) {
    return !tables.rows(TableId::HeroAttr).findIf([&](Row other) {
        const int weight = other.integer(HeroAttr::RecruitWeight);
        return weight > 0 && weight < hero.integer(HeroAttr::RecruitWeight);
    });
}

void drawOffers(Turn& turn, int except = -1) {
    Player& player = turn.player;
    // Clearing the list also drops the taken marks, so the price starts again from the first row.
    player.offers.clear();
    for (const int kind : drawHeroKinds(turn.tables, turn.dice, kMaxRecruitOffers, except)) {
        player.offers.push_back({player.newGuid(), kind, player.ownsHero(kind)});
    }
}

void refresh(Turn& turn) {
    // Free refreshes are used up before coins are asked, and either is spent before the new draw.
    if (turn.player.freeRefreshes.amount > 0) {
        turn.player.freeRefreshes.spend(1, turn.now, turn.tables.config(ConfigKey::FreeRefreshes));
    } else {
        pay(turn, {.coins = turn.tables.config(ConfigKey::RecruitRefreshCost)});
    }
    drawOffers(turn);
    // New offers make no screen redraw, but the coins do.
    turn.detail().coin = turn.player.coins;
}

void join(Turn& turn, Row hero) {
    Player& player = turn.player;
    require(player.heroes.size() < kMaxHeroes, Text::HeroListFull);
    // The hero gets a guid of its own; the offer's guid stays with the offer.
    player.heroes.push_back(newHero(turn.tables, player.newGuid(), hero.key()));
    turn.tell(Text::HeroRecruited, hero.key());
    if (isAmongTheRarest(turn.tables, hero)) {
        proclaim(turn, turn.tables.text(Text::RareHeroNotice, {player.name, hero.text(HeroAttr::Name)}));
    }
}

void recruit(Turn& turn, X_GUID guid) {
    const auto offer = std::ranges::find(turn.player.offers, guid, &Offer::guid);
    require(offer != turn.player.offers.end(), Text::NoSuchHero);
    require(!offer->taken, Text::AlreadyRecruited);
    // Row 1 prices the first recruit, row 2 the second. The count must be read before this offer
    // is marked as taken, and a missing row means no more recruits.
    const Row price =
        require(turn.tables.row(TableId::HeroRecruit, takenOffers(turn.player) + 1), Text::NoRecruitsLeft);
    pay(turn, {.coins = price.integer(HeroRecruit::Cost)});
    offer->taken = true;

    // Taking an offer changes no guid, so report won't resend the offers. This packet alone tells
    // the client that the offer's status has changed.
    GCHeroDetailAttrPacket detail;
    detail.owner = turn.player.guid();
    detail.hero = guid;
    detail.status = statusOf(*offer);
    turn.send(detail);

    const Row hero = turn.tables.row(TableId::HeroAttr, offer->kind);
    if (!offer->sprite) return join(turn, hero);
    give(turn, {.items = {{hero.integer(HeroAttr::EvolveItem), turn.tables.config(ConfigKey::SpriteItems)}}});
    turn.tell(Text::SpriteRecruited);
}

void operate(Turn& turn, const CGRecruitHeroPacket& request) {
    if (request.operation == EM_RECRUIT_HERO_TYPE::Refresh) return refresh(turn);
    require(request.operation == EM_RECRUIT_HERO_TYPE::Recruit, Text::RequestRefused);
    recruit(turn, request.hero);
}

// The old offers are deleted by guid before the new ones are sent, numbered from 0 in their
// earlier order.
void replaceOffers(Turn& turn, const std::vector<Offer>& earlier) {
    GCHeroDeletePacket gone;
    gone.container = kOffers;
    for (const Offer& offer : earlier)
        gone.entries.push_back({static_cast<std::uint8_t>(gone.entries.size()), offer.guid});
    turn.send(gone);
    sendOffers(turn);
}

}  // namespace

void sendOffers(Turn& turn) {
    GCNewHeroListPacket list = emptyHeroList(turn.player, kOffers, kMaxRecruitOffers);
    for (const Offer& offer : turn.player.offers) {
        // The hero is built only to fill the record and never joins the player's list. Its status
        // is then overwritten with that of the offer.
        HeroAttrData record = recordOf(turn.tables, turn.player, newHero(turn.tables, offer.guid, offer.kind));
        record.status = statusOf(offer);
        list.entries.push_back({record, static_cast<std::int16_t>(list.entries.size())});
    }
    turn.send(list);
}

void RecruitRules::listen(Requests& requests) const {
    requests.on(operate);
}

// The tutorial needs a hero to recruit, not a sprite.
void RecruitRules::onCreate(Turn& turn) const {
    turn.player.freeRefreshes.amount = turn.tables.config(ConfigKey::FreeRefreshes);
    drawOffers(turn, turn.tables.config(ConfigKey::StarterHero));
}

// Regained refreshes stop at the same maximum that a new player starts with.
void RecruitRules::onTime(Turn& turn) const {
    turn.player.freeRefreshes.regain(turn.now, turn.tables.config(ConfigKey::FreeRefreshSeconds),
                                     turn.tables.config(ConfigKey::FreeRefreshes));
}

void RecruitRules::describe(Turn& turn) const {
    const Reserve& refreshes = turn.player.freeRefreshes;
    const bool full = refreshes.amount >= turn.tables.config(ConfigKey::FreeRefreshes);
    // A full reserve has nothing to wait for. Otherwise, with since at 1000, 600 seconds per
    // refresh and now at 1200, 400 seconds remain, sent as 400000 milliseconds.
    const Seconds wait = full ? 0 : refreshes.since + turn.tables.config(ConfigKey::FreeRefreshSeconds) - turn.now;
    turn.detail().refreshCountdown = static_cast<int>(wait * 1000);
    turn.detail().freeRefreshes = refreshes.amount;
    turn.detail().paidRecruits = takenOffers(turn.player);
}

void RecruitRules::report(Turn& turn, const Player& before) const {
    const Player& player = turn.player;
    // Compares guids only, so a recruit updates the counts without replacing the list.
    if (!std::ranges::equal(player.offers, before.offers, {}, &Offer::guid, &Offer::guid)) {
        replaceOffers(turn, before.offers);
    }
    if (player.offers != before.offers || player.freeRefreshes != before.freeRefreshes) describe(turn);
}

}  // namespace practice
