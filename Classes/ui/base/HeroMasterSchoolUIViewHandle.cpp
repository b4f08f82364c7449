/*
 * Draws the master school's page for the chosen skill and sends the request for its next level.
 * The data pool holds the choice: a tap on a skill in the list of heroes stores it and asks the
 * owner view to update this page. The update reads the cost and the materials from the row of the
 * next level. The upgrade button checks the materials, the skill and its hero's level in turn
 * before it sends.
 */
#include "ui/base/HeroMasterSchoolUIViewHandle.h"

#include <algorithm>

#include "battle/Skill.h"
#include "core/UtilTools.h"
#include "core/table/Columns.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectSkill.h"
#include "data/rules/GameHelper.h"
#include "framework/Compose.h"
#include "framework/dialog/ModalDialogView.h"
#include "net/SendLogicPacket.h"
#include "ui/base/heroBaseActivityUI.h"
#include "ui/element/HeroHead.h"

using namespace engine;

namespace {

// Decides both what the page says about the next level and whether the button may go on.
bool isMastered(const ObjectSkill& skill) {
    return skill.GetLevel() >= ObjectSkill::kTopLevel;
}

}  // namespace

void HeroMasterSchoolUIViewHandle::bind(Bindings& layout) {
    bindWorkshop(layout, "Skill", "base_selskill.png");
    layout.member("mSkilldesc", mSkilldesc);
    layout.member("mSkillNextdesc", mSkillNextdesc);
    layout.menu("onButtonSkillLevelup", [this] { onButtonSkillLeveUp(); });
}

void HeroMasterSchoolUIViewHandle::MasterSchoolUpdate() {
    showEmptyPage();
    // Cleared ahead of the early return, so that without a skill no text about a next level
    // remains.
    mSkillNextdesc->setText("");
    // Without a skill the page keeps the pictures and the description that it shows.
    const ObjectSkill* skill = dataPool().m_pSelectSkill;
    if (!skill) return;

    showSubject(Stage::Present, skill->GetIcon());
    showSubject(Stage::Next, skill->GetIcon());
    mSkilldesc->setText(skill->GetDesc());
    // The next level's description is found under the following table id: skill 120 shows the text
    // of 121. This needs the levels of a skill to have consecutive ids.
    mSkillNextdesc->setText(isMastered(*skill) ? langText(Text::SkillAtTopLevel)
                                               : Skill::GetDesc(skill->GetTableId() + 1));
    const Row nextLevel = skill->GetNextLevelData();
    showWoodCost(nextLevel.integer(SkillColumn::WoodCost));
    showMaterials(nextLevel);
}

// The two columns are parallel lists, matched by position.
void HeroMasterSchoolUIViewHandle::showMaterials(Row nextLevel) {
    const std::vector<int> ids = UtilTools::ConvertStringToIntVector(nextLevel.text(SkillColumn::Materials));
    std::vector<int> counts = UtilTools::ConvertStringToIntVector(nextLevel.text(SkillColumn::MaterialCounts));
    // A material without a count is needed once.
    counts.resize(ids.size(), 1);
    // After the resize both lists are equally long, so one bound covers both: three ids with the
    // counts 4 and 2 give 4, 2 and 1. Materials beyond the page's slots are not shown.
    for (std::size_t slot = 0; slot < std::min(ids.size(), kMaterialSlots); ++slot) {
        showMaterial(slot, ids[slot], counts[slot]);
    }
}

void HeroMasterSchoolUIViewHandle::ShowSelectLayer() {
    const std::vector<ObjectHero*> heroes = GameHelper::getMasterSchoolHero();
    RowList& list = openList(heroes.size());
    for (std::size_t row = 0; row < heroes.size(); ++row) addRow(list, row, *heroes[row]);
}

void HeroMasterSchoolUIViewHandle::addRow(RowList& list, std::size_t row, const ObjectHero& hero) {
    const Point point = rowPoint(list, row);
    addStretchedPicture(list.container(), "levelFrame.png", point);
    addFramedHead(list.container(), hero.GetHeadIcon(), shownFrameOf(hero, FrameBy::Quality),
                  point + windowAt(-0.25f, -0.005f), 0.75f);
    // An empty slot leaves a gap, because the place comes from the slot's number: slot 2 stands
    // half a window to the right of slot 0.
    for (int slot = 0; slot < hero.GetSkillCount(); ++slot) {
        ObjectSkill* skill = hero.GetSkill(slot);
        if (!skill) continue;
        const Point at = point + windowAt(0.25f * static_cast<float>(slot), -0.005f);
        addPicture(list.container(), "equipmentBK.png", at);
        // The handle is what the button keeps, since the tap comes after this loop has ended.
        const auto choose = [this, handle = Handle(skill)] { itemInfoCallBack(handle); };
        MenuItem* button = addButton(list.menu(), skill->GetIcon(), at, choose, {.scale = kIconScale});
        // A skill can be chosen here only from the top book level on; below it the button is
        // greyed.
        setAvailable(button, skill->GetLevel() >= ObjectSkill::kTopBookLevel, palette::kGrey);
    }
}

void HeroMasterSchoolUIViewHandle::itemInfoCallBack(ObjectSkill* skill) {
    dataPool().m_pSelectSkill = skill;
    ownerView().HeroBaseActivityDataUpdate(HeroBasePage::MasterSchool);
}

void HeroMasterSchoolUIViewHandle::onButtonSkillLeveUp() {
    if (!checkMaterials()) return;
    const ObjectSkill* skill = dataPool().m_pSelectSkill;
    // No skill chosen gets the same tip as one at the top level.
    if (!skill || isMastered(*skill)) return showTip(Text::SkillAtTopLevel);
    const ObjectHero* hero = skill->GetOwner();
    if (!hero) return;

    const int levelNeeded = skill->GetNextLevelData().integer(SkillColumn::HeroLevel);
    // The needed level itself is enough: a hero of level 30 meets a need of 30.
    if (levelNeeded > hero->GetLevel()) {
        showMessage(&ownerView(), langText(Text::SkillNeedsHeroLevel, levelNeeded));
    } else {
        SendLogicPacket::SkillUpgrade(hero, skill->GetTableId(), {}, {});
    }
}
