// Fight reports of a chosen size, for the tests and the benchmarks.
#pragma once

#include <cstddef>
#include <vector>

#include "server/Common/Packets/Fight/FightPackets.h"

// Fills rounds, attacks, skills and impacts to their capacity, one after another, until the body has that many bytes.
// It may fall a few bytes short.
inline GCFightInfoPacket fightReportOfSize(std::size_t bodySize) {
    constexpr std::size_t kEmptyReport = 21, kFighter = 29, kRound = 12, kState = 40, kStateImpact = 12;
    constexpr std::size_t kAttack = 44, kSkill = 20, kImpact = 140, kTarget = 8;

    std::size_t left = bodySize - kEmptyReport;
    // Adds elements of that size to the list while both have room, and lets `fillIn` fill each.
    const auto fill = [&left](auto& list, std::size_t size, auto fillIn) {
        while (!list.full() && left >= size) {
            left -= size;
            fillIn(list.emplace_back());
        }
    };
    const auto asItIs = [](auto&) {};

    GCFightInfoPacket packet;
    cFightInfo& report = packet.report;
    for (; left % 4 != 0; left -= kFighter) report.attackers.emplace_back();
    fill(report.rounds, kRound, [&](cFightRoundInfo& round) {
        const auto fillState = [&](cFObjectInfo& state) { fill(state.impacts, kStateImpact, asItIs); };
        fill(round.attackers, kState, fillState);
        fill(round.defenders, kState, fillState);
        fill(round.attacks, kAttack, [&](cAttackInfo& attack) {
            attack.damage = static_cast<int>(left);
            fill(attack.skillAttacks, kSkill, [&](cSkillAttack& skill) {
                fill(skill.impacts, kImpact, [&](cImpactInfo& impact) { fill(impact.targets, kTarget, asItIs); });
            });
        });
    });
    // Four bytes more: a target (8) makes way for an empty round (12).
    auto& targets = report.rounds[0].attacks[0].skillAttacks[0].impacts[0].targets;
    for (; left > 0 && !targets.empty() && !report.rounds.full(); left -= kRound - kTarget) {
        targets.assign(std::vector<X_GUID>(targets.size() - 1));
        report.rounds.emplace_back();
    }
    report.result = cFightInfo::kAttackersWon;
    return packet;
}
