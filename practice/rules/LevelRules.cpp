/*
 * Lists the levels of a chapter and runs the fights in them, charging coins once a level's
 * challenges for the day are used up. A level's state is worked out from the player's stage
 * records each time it is sent. Progress is told in two ways: challenge announces a newly reached
 * level itself, while report resends chapters whose daily counts were reset and updates the
 * furthest chapter.
 */
#include "practice/rules/LevelRules.h"

#include "practice/play/Goods.h"
#include "practice/play/Stages.h"
#include "server/Common/Packets/Fight/FightPackets.h"

namespace practice {
namespace {

// Takes a player rather than a turn, so that report can ask it about the earlier state as well.
int furthestChapter(const Tables& tables, const Player& player) {
    return furthestStage(tables, player).integer(CopySceneColumn::Chapter);
}

// A win outranks the open check, so Reached means open but not yet won.
LevelStatus statusOf(const Turn& turn, int stage) {
    if (turn.player.stage(stage).wins > 0) return LevelStatus::JustFought;
    return isStageOpen(turn.tables, turn.player, stage) ? LevelStatus::Reached : LevelStatus::Locked;
}

void sendStages(Turn& turn, Row chapter) {
    GCRetCopySceneListPacket list;
    list.chapter = chapter.key();
    for (const int stage : listIn(chapter, CopySceneGroupColumn::Scenes)) {
        const StageRecord record = turn.player.stage(stage);
        list.entries.push_back({stage, statusOf(turn, stage), static_cast<std::uint8_t>(record.stars),
                                static_cast<std::uint8_t>(record.winsToday)});
    }
    turn.send(list);
}

void sendChapter(Turn& turn, const CGAskCopySceneListPacket& request) {
    sendStages(turn, require(turn.tables.row(TableId::CopySceneGroup, request.chapter), Text::StageNotOpen));
}

void challenge(Turn& turn, const CGAskFightPacket& request) {
    require(isStageOpen(turn.tables, turn.player, request.copyScene), Text::StageNotOpen);
    const Row stage = turn.tables.row(TableId::CopyScene, request.copyScene);
    // At the limit the player pays and the count restarts at 0. With a limit of 3, the fourth
    // challenge after three wins costs RefreshCost, and further ones are free until the count is 3
    // again.
    if (turn.player.stage(stage.key()).winsToday >= stage.integer(CopySceneColumn::MaxChallenges)) {
        pay(turn, {.coins = stage.integer(CopySceneColumn::RefreshCost)});
        turn.player.stages[stage.key()].winsToday = 0;
    }
    // Must be read before the fight, because a win can move the furthest level on.
    const Row furthestBefore = furthestStage(turn.tables, turn.player);
    fightStage(turn, stage);

    // Coming after the result, this also makes the new level the selected one.
    const Row furthest = furthestStage(turn.tables, turn.player);
    if (furthest == furthestBefore) return;
    GCUpdateCopyScenePacket opened;
    opened.copyScene = furthest.key();
    opened.chapter = furthest.integer(CopySceneColumn::Chapter);
    opened.status = LevelStatus::Reached;
    turn.send(opened);
}

}  // namespace

void LevelRules::listen(Requests& requests) const {
    requests.on(sendChapter);
    requests.on(challenge);
}

void LevelRules::onNewDay(Turn& turn) const {
    // Only the daily count is cleared; wins and stars stay, so levels remain open.
    for (auto& entry : turn.player.stages) entry.second.winsToday = 0;
}

void LevelRules::describe(Turn& turn) const {
    turn.detail().maxChapter = furthestChapter(turn.tables, turn.player);
}

void LevelRules::report(Turn& turn, const Player& before) const {
    if (turn.player.stages == before.stages) return;
    if (furthestChapter(turn.tables, turn.player) != furthestChapter(turn.tables, before)) describe(turn);

    // A win is reported with its prizes; this is for challenges that a new day or a payment gave back.
    std::set<int> chapters;
    // Picks levels whose count fell to 0: from 3 to 0 is picked, from 2 to 3 isn't. The set sends
    // a chapter once even if several of its levels were reset.
    for (const auto& [stage, record] : before.stages) {
        if (record.winsToday == 0 || turn.player.stage(stage).winsToday > 0) continue;
        chapters.insert(turn.tables.row(TableId::CopyScene, stage).integer(CopySceneColumn::Chapter));
    }
    // The activity chapter isn't sent as a chapter list.
    chapters.erase(kActivityChapter);
    for (const int chapter : chapters) sendStages(turn, turn.tables.row(TableId::CopySceneGroup, chapter));
}

}  // namespace practice
