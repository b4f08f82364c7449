// Opening and redrawing the hero screens.
#include "bench/ScreenBench.h"
#include "data/DataPool.h"
#include "data/object/ObjectSelf.h"

namespace {

// The player's own heroes are as much work to show as anyone's.
void selectOtherPlayer() {
    dataPool().m_pOtherPlayer = &ownPlayer();
}

[[maybe_unused]] const bool registered = benchScreens({
    {"HeroBookUI"},
    {"HeroRecruitUI"},
    {"TeamListUI"},
    {"HeroInfoUI", selectFirstHero},
    {"HeroUpgradeUI", selectFirstHero},
    {"HeroEvolveUI", selectFirstHero},
    {"OtherHeroInfoUI", selectOtherPlayer},
});

}  // namespace
