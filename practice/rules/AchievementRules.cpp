/*
 * Works out how far the player has come with each unclaimed achievement and pays the award for a
 * finished one. Nothing here stores progress: it is computed from the player's heroes, levels and
 * deeds whenever a list is built or a claim is checked. The claimed set is the one thing this code
 * itself records. Requests are answered with the whole list, and the report after a turn compares
 * the lists before and after it.
 */
#include "practice/rules/AchievementRules.h"

#include <algorithm>

#include "practice/play/Goods.h"
#include "server/Common/Packets/Activity/ActivityPackets.h"

namespace practice {
namespace {

struct Progress {
    int reached = 0;
    int target = 0;

    bool isDone() const { return reached >= target; }
};

int heroesWith(const Player& player, int Hero::*value, int least) {
    return static_cast<int>(
        std::ranges::count_if(player.heroes, [&](const Hero& hero) { return hero.*value >= least; }));
}

int starsOf(const Tables& tables, const Player& player) {
    int stars = 0;
    for (const auto& [stage, record] : player.stages) {
        const int chapter = tables.row(TableId::CopyScene, stage).integer(CopySceneColumn::Chapter);
        if (chapter != kActivityChapter) stars += record.stars;
    }
    return stars;
}

// The rule decides what the two targets mean. For the hero rules with a threshold, Target1 is the
// threshold and Target2 the number of heroes: with 3 and 5, five heroes of quality 3 or more are
// needed. Elsewhere Target1 is either the goal or the key of the level or hero.
Progress progressOf(const Tables& tables, const Player& player, Row achievement) {
    const int rule = achievement.integer(AchieveColumn::Rule);
    const int first = achievement.integer(AchieveColumn::Target1);
    const int second = achievement.integer(AchieveColumn::Target2);
    switch (static_cast<AchieveRule>(rule)) {
        case AchieveRule::WinLevel: return {player.stage(first).wins, 1};
        case AchieveRule::OwnHero: return {player.ownsHero(first), 1};
        case AchieveRule::PlayerLevel: return {player.level, first};
        case AchieveRule::HeroesOfQuality: return {heroesWith(player, &Hero::quality, first), second};
        case AchieveRule::Heroes: return {static_cast<int>(player.heroes.size()), first};
        case AchieveRule::Stars: return {starsOf(tables, player), first};
        case AchieveRule::HeroesOfLevel: return {heroesWith(player, &Hero::level, first), second};
        // Other rules count deeds, stored under the rule's own number. A deed not yet done has no
        // entry, and at() would throw for it, so it reads as 0.
        default: return {player.deeds.contains(rule) ? player.deeds.at(rule) : 0, first};
    }
}

GCRetAchievementPacket listOf(const Tables& tables, const Player& player) {
    GCRetAchievementPacket list;
    for (const Row achievement : tables.rows(TableId::Achieve)) {
        if (player.achievementsClaimed.contains(achievement.key())) continue;
        const Progress progress = progressOf(tables, player, achievement);
        // Progress is cut off at the target: seven wins of a level that needs one are shown as 1.
        list.entries.push_back({achievement.key(),
                                progress.isDone() ? AchievementState::Claimable : AchievementState::UnderWay,
                                std::min(progress.reached, progress.target)});
    }
    return list;
}

void sendList(Turn& turn) {
    turn.send(listOf(turn.tables, turn.player));
}

void claim(Turn& turn, const CGGetAchievementAwardPacket& request) {
    const Row achievement = require(turn.tables.row(TableId::Achieve, request.achievementId), Text::RequestRefused);
    // The insertion is also the test, since second is false when the key was there already.
    require(turn.player.achievementsClaimed.insert(achievement.key()).second, Text::AlreadyClaimed);
    require(progressOf(turn.tables, turn.player, achievement).isDone(), Text::NotFinished);
    giveAward(turn, {.coins = achievement.integer(AchieveColumn::Coins),
                     .gems = achievement.integer(AchieveColumn::Gems),
                     .items = itemsIn(achievement, AchieveColumn::Items, AchieveColumn::ItemCounts)});
}

}  // namespace

void AchievementRules::listen(Requests& requests) const {
    requests.on<CGAskAchievementPacket>(sendList);
    requests.on(claim);
}

void AchievementRules::report(Turn& turn, const Player& before) const {
    const GCRetAchievementPacket list = listOf(turn.tables, turn.player);
    // Comparing the encoded packets finds just the changes that the client would see. Progress
    // past a target changes nothing here, while a claim does, as it drops an entry.
    if (encodeFrame(list) != encodeFrame(listOf(turn.tables, before))) turn.send(list);
}

}  // namespace practice
