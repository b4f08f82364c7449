/*
 * Decides which campaign stages are open and runs a fight on one. Progress rests on the order in
 * which the chapters list their stages and on the wins kept in the player's records. fightStage()
 * charges, fights, and on a win records and rewards through rewardWin() before it sends the
 * outcome.
 */
#include "practice/play/Stages.h"

#include <algorithm>

#include "practice/fight/Fight.h"
#include "practice/play/Goods.h"
#include "practice/play/Heroes.h"

namespace practice {
namespace {

void rewardWin(Turn& turn, Row stage, int stars) {
    // The first win creates the record.
    StageRecord& record = turn.player.stages[stage.key()];
    record.stars = std::max(record.stars, stars);
    ++record.wins;
    ++record.winsToday;

    const Goods prize{.coins = stage.integer(CopySceneColumn::Money),
                      .exp = stage.integer(CopySceneColumn::Exp),
                      .items = rollDrops(turn, stage.integer(CopySceneColumn::Monster))};
    // Before the heroes' share, because a level that the player gains here raises the limit on
    // theirs.
    give(turn, prize);
    for (const X_GUID member : turn.player.team) {
        if (Hero* hero = turn.player.findHero(member))
            gainHeroExp(turn, *hero, stage.integer(CopySceneColumn::HeroExp));
    }

    GCUpdateCopyScenePacket update;
    update.copyScene = stage.key();
    update.chapter = stage.integer(CopySceneColumn::Chapter);
    update.status = LevelStatus::JustFought;
    // The list shows the same stars as the result, so both show the best so far.
    update.stars = static_cast<std::uint8_t>(record.stars);
    update.challenges = static_cast<std::uint8_t>(record.winsToday);
    update.firstAward = prize.coins;
    update.secondAward = prize.exp;
    update.awardItems.assign(prize.items);
    turn.send(update);
}

}  // namespace

std::vector<int> campaignStages(const Tables& tables) {
    std::vector<int> stages;
    for (const Row chapter : tables.rows(TableId::CopySceneGroup)) {
        // Left out of the sequence, so that its stages neither open others nor count as progress.
        if (chapter.key() == kActivityChapter) continue;
        std::ranges::copy(listIn(chapter, CopySceneGroupColumn::Scenes), std::back_inserter(stages));
    }
    return stages;
}

bool isStageOpen(const Tables& tables, const Player& player, int stage) {
    const std::vector<int> stages = campaignStages(tables);
    const auto found = std::ranges::find(stages, stage);
    // The first stage is open from the start, and a later one once the stage before it, even in
    // the previous chapter, has been won.
    return found != stages.end() && (found == stages.begin() || player.stage(*std::prev(found)).wins > 0);
}

Row furthestStage(const Tables& tables, const Player& player) {
    int furthest = -1;
    for (const int stage : campaignStages(tables)) {
        furthest = stage;
        // Stops at the first stage without a win; when all are won, the last one remains.
        if (player.stage(stage).wins == 0) break;
    }
    return tables.row(TableId::CopyScene, furthest);
}

bool fightStage(Turn& turn, Row stage) {
    // The action points are spent whether the fight is won or lost.
    pay(turn, {.actionPoints = stage.integer(CopySceneColumn::ActionCost)});
    const Team monsters = monstersOf(turn.tables, stage.integer(CopySceneColumn::Monster));
    const FightOutcome outcome = fight(turn.tables, turn.dice, ownTeam(turn), monsters);
    // The stage update thus reaches the client ahead of the fight itself.
    if (outcome.won) rewardWin(turn, stage, outcome.stars);
    turn.send(outcome.message);
    return outcome.won;
}

}  // namespace practice
