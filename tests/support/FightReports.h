// Fight reports of a chosen size, for the tests and the benchmarks.
#pragma once

#include <cstddef>
#include <vector>

#include "server/Common/Packets/Fight/FightPackets.h"

// Fills rounds, attacks, skills and impacts to their capacity, one after another, until the body has that many bytes,
// which must be 10,000 or more.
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
        if (report.rounds.size() == 1) fill(round.attackers, kState, asItIs);
        fill(round.attackers, kState, fillState);
        fill(round.defenders, kState, fillState);
        fill(round.attacks, kAttack, [&](cAttackInfo& attack) {
            attack.damage = static_cast<int>(left);
            fill(attack.skillAttacks, kSkill, [&](cSkillAttack& skill) {
                fill(skill.impacts, kImpact, [&](cImpactInfo& impact) { fill(impact.targets, kTarget, asItIs); });
            });
        });
    });
    // The rest comes four bytes at a time: a target (8) makes way for a fighter's impact (12).
    cFightRoundInfo& first = report.rounds.front();
    for (cAttackInfo& attack : first.attacks) {
        if (left == 0) break;
        attack.skillAttacks[0].impacts[0].targets.assign(std::vector<X_GUID>(kTeamSize - 1));
        first.attackers[0].impacts.emplace_back();
        left -= kStateImpact - kTarget;
    }
    report.result = cFightInfo::kAttackersWon;
    return packet;
}
