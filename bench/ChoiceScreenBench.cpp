// Opening and redrawing the screens on which heroes, equipment, load points and skill books are chosen.
#include "bench/ScreenBench.h"
#include "data/DataPool.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectSkill.h"

namespace {

void selectFirstSkill() {
    selectFirstHero();
    dataPool().m_pSelectSkill = dataPool().m_pSelectHero->GetSkill(0);
}

[[maybe_unused]] const bool registered = benchScreens({
    {"HeroFightChooseUI"},
    {"HeroWoodFightChooseUI"},
    {"HeroEquipUI", selectFirstHero},
    {"LoadDistributeUI"},
    {"SkillInspectUI", selectFirstSkill},
    {"SkillUpgradeEquiUI", selectFirstSkill},
});

}  // namespace
