/*
 * Takes in the arena's answer, which replaces the competitors and overwrites the rank, award and
 * counters. Between answers, Tick runs the two countdowns down. GetAwards looks the award up at
 * each call, so it follows the current awardId.
 */
#include "data/social/SportsData.h"

#include <algorithm>
#include <limits>

#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "core/table/Text.h"
#include "data/Countdown.h"
#include "engine/base/Log.h"

namespace {

// The server counts ranks from 0.
int shownRank(int rank) {
    // Capping before the addition avoids integer overflow: 0 becomes 1, and the largest int stays
    // as it is.
    return std::min(rank, std::numeric_limits<int>::max() - 1) + 1;
}

std::vector<std::unique_ptr<Competitor>> competitorsOf(const GCArenaAskEnterRetPacket::Members& members) {
    std::vector<std::unique_ptr<Competitor>> competitors;
    // Each competitor has its own allocation, so pointers to it stay good while the vector grows.
    for (const ArenaMember& member : members) competitors.emplace_back(std::make_unique<Competitor>())->setData(member);
    return competitors;
}

}  // namespace

int Competitor::getRank() const {
    return shownRank(mMember.rank);
}

std::vector<CompetitorHero> Competitor::getHeroes() const {
    std::vector<CompetitorHero> heroes;
    for (std::size_t place = 0; place < kTeamSize; ++place) {
        // An id of -1 marks an empty place. Skipping it closes the gap, so an index in the result
        // need not be the hero's place: with ids that begin 7, -1, 9, hero 9 gets index 1.
        if (mMember.heroTableIds[place] == -1) continue;
        heroes.push_back({mMember.heroTableIds[place], mMember.heroValues[place], mMember.heroColorIds[place]});
    }
    return heroes;
}

void SportsData::OnServerData(const GCArenaAskEnterRetPacket* answer) {
    if (!answer) return;
    mLeaders = competitorsOf(answer->leaders);
    mRivals = competitorsOf(answer->rivals);
    rank = shownRank(answer->rank);
    awardId = answer->awardId;
    awardCountdown = countdownFromSeconds(answer->awardSeconds);
    firstCounter = answer->firstCounter;
    freeChallenges = answer->freeChallenges;
    thirdCounter = answer->thirdCounter;
    cooldown = countdownFromSeconds(answer->cooldownSeconds);
}

void SportsData::Tick(unsigned elapsed) {
    countDown(awardCountdown, elapsed);
    countDown(cooldown, elapsed);
}

std::string SportsData::GetAwards() const {
    const Row award = findRow(TableId::GiftPack, awardId);
    if (!award) return {};
    return engine::concat(langText(Text::ArenaAwardLabel), award.integer(GiftPack::Coins), langText(Text::Coins), ",",
                          award.integer(GiftPack::Gems), langText(Text::Gems));
}
