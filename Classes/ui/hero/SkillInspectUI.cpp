/*
 * Shows the skill selected in the data pool and sends the request to upgrade it. Three pool
 * entries tie it to other screens: m_pSelectHero, m_pSelectSkill and m_SkillMaterials, the books
 * chosen so far. A tap on a book slot opens the choice of books, and the update event that follows
 * redraws this view with their icons and the rate of success. The upgrade button then sends the
 * books. Both taps pass the same two tests first, isSelectedSkillUnlocked and judeSkillUpgrade.
 */
#include "ui/hero/SkillInspectUI.h"

#include <algorithm>
#include <string>

#include "battle/Skill.h"
#include "core/SoundSystem.h"
#include "core/UtilTools.h"
#include "core/table/Columns.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/item/ItemCommon.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectSkill.h"
#include "data/rules/GameHelper.h"
#include "framework/Compose.h"
#include "framework/dialog/ModalDialogView.h"
#include "net/SendLogicPacket.h"
#include "ui/element/ItemIcon.h"
#include "ui/element/Navigation.h"
#include "ui/hero/HeroMarks.h"

using namespace engine;

namespace {

constexpr int kCertain = 100;

bool isSelectedHeroOwn() {
    const ObjectHero* hero = dataPool().m_pSelectHero;
    return hero && hero->isOwn();
}

// The hero's last skill stays locked until the hero reaches kSecondSkillLevel; the others are open
// at any level. Below that level, a hero with two skills can have skill 0 upgraded but not skill
// 1. A missing hero or skill counts as locked.
bool isSelectedSkillUnlocked() {
    const ObjectHero* hero = dataPool().m_pSelectHero;
    const ObjectSkill* skill = dataPool().m_pSelectSkill;
    if (!hero || !skill) return false;
    return hero->GetLevel() >= ObjectHero::kSecondSkillLevel || skill != hero->GetSkill(hero->GetSkillCount() - 1);
}

// Each book travels by itself, so the copies of one stack need not be counted up.
void sendUpgrade() {
    // Needs a selected skill, which the tests in onButtonUpgrade ensure. Books that no longer
    // exist are dropped by livingIn, and the counts are made to match what is left: three books go
    // out with the counts 1, 1, 1.
    DataPool& pool = dataPool();
    const std::vector<ItemCommon*> books = livingIn(pool.m_SkillMaterials);
    SendLogicPacket::SkillUpgrade(pool.m_pSelectHero, pool.m_pSelectSkill->GetTableId(), {books.begin(), books.end()},
                                  std::vector<int>(books.size(), 1));
    // Emptied once the books are sent, so that another tap does not send the same ones again.
    pool.m_SkillMaterials.clear();
}

void onButtonReturn() {
    // Without this the books chosen for one skill would still be there when another is opened.
    dataPool().m_SkillMaterials.clear();
    clickTo(GAME_EVENT_SKILLINSPECT_CLOSE);
}

}  // namespace

void SkillInspectUI::CareEvent() {
    showOn(GAME_EVENT_SKILLINSPECT_SHOW);
    updateOn(GAME_EVENT_SKILLINSPECT_UPDATA);
    hideOn(GAME_EVENT_SKILLINSPECT_CLOSE);
    followGuide(GuideForm::Plain);
    on(GAME_EVENT_SKILLUPGRADE_STATUS_SUCCESS, [this](const tGameEventData&) {
        // The answer may come after the player has left the screen; then there is no view, and
        // nothing is played.
        if (auto* shown = shownView<SkillInspectUIView>()) shown->skillUpgradeStatus();
    });
}

void SkillInspectUI::OnCreate() {
    loadLayout<SkillInspectUIViewLoader>("SkillInspect.ccbi", "SkillInspectUIView", BarLoaders::Navigation);
}

void SkillInspectUIView::bind(Bindings& layout) {
    layout.member("mSkillName", mSkillName);
    layout.member("mSkillLvl", mSkillLvl);
    layout.member("mSkillThisLevel", mSkillThisLevel);
    layout.member("mSkillNextLevel", mSkillNextLevel);
    layout.member("mSkillCD", mSkillCD);
    layout.member("mSkillMP", mSkillMP);
    layout.member("mSkillPos", mSkillPos);
    layout.members("mSkillButton", mSkillButton);
    layout.member("mSkillRate", mSkillRate);
    layout.member("mSkilltip", mSkilltip);
    layout.member("mSkillButtonUp", mSkillButtonUp);
    layout.menu("onSkillButtonSelected", &SkillInspectUIView::onSkillButtonSelected);
    layout.menu("onButtonUpgrade", &SkillInspectUIView::onButtonUpgrade);
    layout.menu("onButtonReturn", onButtonReturn);
}

void SkillInspectUIView::onDataUpdate(bool redraw) {
    if (!redraw) return;
    // Icons are put into mContent, so a fresh node clears those of the last redraw. This comes
    // before the test for a skill, so the old icons go even when none is selected, while the
    // labels keep their text.
    renew(mContent, this);
    const ObjectSkill* skill = dataPool().m_pSelectSkill;
    if (!skill) return;
    showSkill(*skill);
    showBooks(*skill);
    pointOutGuideStep();
    mSkillButtonUp->setEnabled(isSelectedHeroOwn());
}

void SkillInspectUIView::showSkill(const ObjectSkill& skill) {
    addPicture(mContent, skill.GetIcon(), mSkillPos->position(), {.scale = 1.25f});
    mSkillName->setText(skill.GetName());
    mSkillLvl->setText(std::to_string(skill.GetLevel()));
    mSkillThisLevel->setText(skill.GetDesc());
    // The next level of a skill is the row after its own in the table: a skill with id 57 takes
    // its text from row 58. At the top level that row would not be a level of this skill, hence
    // the fixed text.
    mSkillNextLevel->setText(skill.GetLevel() < ObjectSkill::kTopLevel ? Skill::GetDesc(skill.GetTableId() + 1)
                                                                       : langText(Text::SkillAtTopLevel));
    mSkillCD->setText(langText(Text::SkillCooldown, skill.GetTableData().integer(SkillColumn::Cooldown)));
    mSkillMP->setText(langText(Text::SkillMpCost, skill.GetTableData().integer(SkillColumn::MpCost)));
}

void SkillInspectUIView::showBooks(const ObjectSkill& skill) {
    const std::vector<ItemCommon*> books = livingIn(dataPool().m_SkillMaterials);
    // Books beyond the last slot get no icon, yet they still count in the rate below, which takes
    // the whole list.
    for (std::size_t place = 0; place < std::min(books.size(), mSkillButton.size()); ++place) {
        addItemIcon(mContent, *books[place], mSkillButton[place]->position(), {.scale = 0.8f});
    }
    mSkillRate->setVisible(!books.empty());
    // Enough books can carry the rate past certainty, so it is capped: 130 is shown as 100. With
    // no books the label is hidden, whatever its text.
    mSkillRate->setText(std::to_string(std::min(GameHelper::getSkillLevelRate(&skill, books), kCertain)));
    mSkilltip->setPicture(books.empty() ? "skill_up_tip.png" : "skill_up_rate.png");
}

void SkillInspectUIView::pointOutGuideStep() {
    // Removed before the switch, so that a pointer from an earlier step goes even if the present
    // step has no place on this screen.
    removeGuide();
    switch (guideStep()) {
        case GuideStep::ChooseSkillBooks: showGuide([this] { onSkillButtonSelected(); }); break;
        case GuideStep::UpgradeSkill: showGuide([this] { onButtonUpgrade(); }); break;
        case GuideStep::LeaveSkill: showGuide(); break;
        default: break;
    }
}

void SkillInspectUIView::skillUpgradeStatus() {
    playLevelUpGlow(*mSkillPos, GlowLength::Once);
    SoundSystem::playClickEffect(GAME_CLICK_EFFECT::SkillUpgrade);
}

bool SkillInspectUIView::judeSkillUpgrade() {
    // The book slots are not disabled for a hero who is not the player's own, so a tap on one ends
    // here, without a message.
    if (!isSelectedHeroOwn()) return false;
    // Not tested for null, because both callers go through isSelectedSkillUnlocked first. A new
    // caller must do so too.
    const ObjectSkill& skill = *dataPool().m_pSelectSkill;
    // Comes before the look at the next level's data: from this level on, books do not help,
    // whatever the hero's level.
    if (skill.GetLevel() >= ObjectSkill::kTopBookLevel) {
        showMessage(this, langText(Text::SkillNeedsSchool));
        return false;
    }
    const int levelNeeded = skill.GetNextLevelData().integer(SkillColumn::HeroLevel);
    // The exact level is enough: if 20 is needed, a hero of 19 is refused and one of 20 passes.
    if (dataPool().m_pSelectHero->GetLevel() < levelNeeded) {
        showMessage(this, langText(Text::SkillNeedsHeroLevel, levelNeeded));
        return false;
    }
    return true;
}

void SkillInspectUIView::onSkillButtonSelected() {
    // A locked skill gives neither message nor sound, while a refusal by judeSkillUpgrade still
    // clicks.
    if (!isSelectedSkillUnlocked()) return;
    if (judeSkillUpgrade()) pushEvent(GAME_EVENT_SKILLUPGRADE_EQU_SHOW);
    SoundSystem::playClickEffect(GAME_CLICK_EFFECT::Select);
}

void SkillInspectUIView::onButtonUpgrade() {
    if (!isSelectedSkillUnlocked()) return;
    if (judeSkillUpgrade()) sendUpgrade();
    SoundSystem::playClickEffect();
}
