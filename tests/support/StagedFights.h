// Fights between full teams, as the practice server computes them, for the tests and the benchmarks.
#pragma once

#include <array>

#include "practice/fight/Fight.h"

using HeroKinds = std::array<int, kTeamSize>;

// Heroes of level 30 with both their skills.
inline practice::Team stagedTeam(const practice::Tables& tables, const HeroKinds& kinds) {
    practice::Team team;
    for (const int kind : kinds) {
        const practice::Hero hero{.guid = X_GUID(static_cast<std::uint64_t>(kind)),
                                  .kind = kind,
                                  .level = 30,
                                  .skills = {kind * 1000 + 101, kind * 1000 + 201}};
        team.push_back(practice::fighterOf(tables, {}, hero, static_cast<int>(team.size())));
    }
    return team;
}

// No hero may be on both sides.
inline GCFightInfoPacket sixAgainstSix(const HeroKinds& attackers, const HeroKinds& defenders) {
    const practice::Tables tables(LUMO_PACK_DIR);
    practice::Dice dice(1);
    return practice::fight(tables, dice, stagedTeam(tables, attackers), stagedTeam(tables, defenders)).message;
}
