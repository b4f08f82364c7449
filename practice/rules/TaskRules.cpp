/*
 * Works out the state of each task from the player's stage wins and the set of tasks handed in; no
 * other progress is stored. Since recordOf() depends only on the player it is given, the list, the
 * hand-in and the report agree on a task's state. The report runs it on the player before and
 * after a change and sends the differences.
 */
#include "practice/rules/TaskRules.h"

#include <algorithm>

#include "practice/play/Goods.h"
#include "server/Common/Packets/Mission/MissionPackets.h"

namespace practice {
namespace {

// Nothing while the task is not given yet.
std::optional<MissionData> recordOf(const Player& player, Row task) {
    const int previous = task.integer(Mission::Previous);
    // A task with -1 here has no predecessor and is open from the start.
    if (previous != -1 && !player.tasksHandedIn.contains(previous)) return std::nullopt;
    const int needed = task.integer(Mission::Count);
    // Wins beyond the goal are cut off, so 7 wins of 5 show as 5, and the equality test below is
    // enough to detect completion.
    const int done = std::min(player.stage(task.integer(Mission::CopyScene)).wins, needed);
    if (player.tasksHandedIn.contains(task.key())) return MissionData{task.key(), MissionState::Claimed, done};
    return MissionData{task.key(), done == needed ? MissionState::Completed : MissionState::InProgress, done};
}

void sendList(Turn& turn) {
    GCMissionListPacket list;
    for (const Row task : turn.tables.rows(TableId::Mission)) {
        if (const auto record = recordOf(turn.player, task)) list.missions.push_back(*record);
    }
    turn.send(list);
}

void handIn(Turn& turn, const CGSubmitMissionPacket& request) {
    const Row task = require(turn.tables.row(TableId::Mission, request.missionId), Text::RequestRefused);
    // A task not given yet has no record and is answered as unfinished.
    const MissionState state = require(recordOf(turn.player, task), Text::NotFinished)->state;
    require(state != MissionState::Claimed, Text::AlreadyClaimed);
    require(state == MissionState::Completed, Text::NotFinished);
    // This marks the task as claimed, which blocks a second award, and also opens the tasks that
    // name it as their predecessor.
    turn.player.tasksHandedIn.insert(task.key());
    giveAward(turn, {.coins = task.integer(Mission::Coins),
                     .actionPoints = task.integer(Mission::ActionPoints),
                     .items = itemsIn(task, Mission::Items, Mission::ItemCounts)});
}

// The accept and update packets both carry the record in a field called mission, so one template
// fills either.
template <class News>
void sendRecord(Turn& turn, const MissionData& record) {
    News news;
    news.mission = record;
    turn.send(news);
}

}  // namespace

void TaskRules::listen(Requests& requests) const {
    requests.on<CGAskMissionListPacket>(sendList);
    requests.on(handIn);
}

void TaskRules::report(Turn& turn, const Player& before) const {
    for (const Row task : turn.tables.rows(TableId::Mission)) {
        const auto record = recordOf(turn.player, task);
        if (!record) continue;
        const auto earlier = recordOf(before, task);
        // No earlier record means that the task has just opened. Otherwise a packet goes out only
        // on a change, such as from 2 wins of 3 to 3 of 3.
        if (!earlier) {
            sendRecord<GCAcceptMissionPacket>(turn, *record);
        } else if (earlier->state != record->state || earlier->doneCount != record->doneCount) {
            sendRecord<GCUpdateMissionPacket>(turn, *record);
        }
    }
}

}  // namespace practice
