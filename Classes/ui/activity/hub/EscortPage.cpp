/*
 * Fills the escort page with its hours, the tries left and the wanted heroes, and opens the road
 * when the button is pressed. Each show presents the page, clears it and rebuilds it from
 * quJingData() and the tables. The button is enabled only when the hero condition holds, and its
 * handler tests the level and the heroes again before it sends anything.
 */
#include "ui/activity/hub/EscortPage.h"

#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectSelf.h"
#include "data/rules/GameHelper.h"
#include "framework/Compose.h"
#include "net/SendLogicPacket.h"
#include "ui/activity/cheeseActivityUI.h"
#include "ui/activity/escort/EnvoyCard.h"
#include "ui/element/HeroHead.h"
#include "ui/element/Navigation.h"

using namespace engine;

namespace {

constexpr float kHeadScale = 0.605f;

}  // namespace

// Walks the row's period columns from Period1 on and joins the usable ones with commas. A row
// without any gives an empty string, which the caller tests for.
std::string EscortPage::openingTimes(Row envoy) {
    std::string times;
    for (int index = 0; index < kEscortPeriodCount; ++index) {
        const std::vector<int> period =
            UtilTools::ConvertStringToIntVector(envoy.text(columnAt(QuJing::Period1, index)));
        // A period needs both a start and an end; a column with fewer than two numbers is skipped
        // and leaves no stray comma.
        if (period.size() < 2) continue;
        if (!times.empty()) times += ',';
        times += concat(UtilTools::getDateHourMinstr(period[0]), "-", UtilTools::getDateHourMinstr(period[1]));
    }
    return times;
}

void EscortPage::bind(Bindings& layout) {
    layout.member("mNodePosQuJing", mNodePosQuJing);
    layout.members("mHero", mHero);
    layout.member("mLJTime", mLJTime);
    layout.member("mHSNum", mHSNum);
    layout.member("mHSTip", mHSTip);
    layout.member("mYaYunTime1", mYaYunTime1);
    layout.member("mYaYunTime2", mYaYunTime2);
    layout.member("mYaYunTime3", mYaYunTime3);
    layout.member("mYaYunBtn", mYaYunBtn);
    layout.menu("onButtonYaYun", onButtonYaYun);
}

void EscortPage::show() {
    hub().present(*mNodePosQuJing);
    updateQujingTextData();
}

void EscortPage::updateQujingTextData() {
    // Everything is hidden first, so the early return below leaves a page without slots or button,
    // not one with old heroes.
    clearPage();
    for (const auto& label : {mYaYunTime1, mYaYunTime2, mYaYunTime3}) label->setVisible(true);
    // The lowest envoy's periods hold for all of them.
    const std::string times = openingTimes(QuJingData::getTableDataById(kLowestEnvoy));
    if (!times.empty()) mYaYunTime1->setText(pageLine(Text::EscortHours, times));
    mYaYunTime2->setText(langText(Text::EscortHint));
    mYaYunTime3->setText(langText(Text::EscortRobHint));
    mLJTime->setText(pageLine(Text::RobsLeft, quJingData().robsLeft));
    mHSNum->setText(pageLine(Text::EscortsLeft, quJingData().escortsLeft));
    // Without the heroes' table the slots and the button stay hidden.
    if (rowsOf(TableId::HeroAttr).empty()) return;

    for (std::size_t slot = 0; slot < mHero.size(); ++slot) showWantedHero(slot, quJingData().getWantedHeroes()[slot]);
    showReadiness();
    mYaYunBtn->setVisible(true);
}

void EscortPage::clearPage() {
    for (const auto& label : {mYaYunTime1, mYaYunTime2, mYaYunTime3}) label->setVisible(false);
    for (const auto& label : {mHSNum, mLJTime, mHSTip}) label->setText("");
    for (std::size_t slot = 0; slot < mHero.size(); ++slot) {
        mHero[slot]->setVisible(false);
        // The head is a child of the page's node and not of the slot, so hiding the slot would
        // leave it on screen.
        discard(mEscortHeroIcons[slot]);
    }
    mYaYunBtn->setVisible(false);
}

void EscortPage::showWantedHero(std::size_t slot, int heroId) {
    // Null when the player doesn't own the hero. The slot then gets the white frame in place of
    // the hero's colour, but still shows the head.
    const ObjectHero* owned = ownPlayer().getHeroWithTableid(heroId);
    mHero[slot]->setVisible(true);
    mHero[slot]->setPicture(owned ? GameHelper::GetHeroColorById(shownColorOf(*owned)) : "n_pos_white.png");

    const std::string head = ObjectHero::getIconById(heroId);
    // Without a picture the slot keeps its frame, and its icon stays discarded from clearPage.
    if (head.empty()) return;
    mEscortHeroIcons[slot] = addPicture(mNodePosQuJing, head, mHero[slot]->position(), {.scale = kHeadScale});
}

void EscortPage::showReadiness() {
    const bool ready = quJingData().isQuJingHeroGet();
    mHSTip->setText(langText(ready ? Text::EscortHeroReady : Text::EscortHeroMissing));
    mHSTip->setColor(ready ? palette::kGreen : palette::kGold);
    mYaYunBtn->setEnabled(ready);
    // Runs on every redraw while the heroes are ready, not only at the moment they become so.
    if (ready) quJingData().autoHeroMatrix();
}

void EscortPage::onButtonYaYun() {
    // The level is tested first, so a player who fails both tests is told the level he needs and
    // not about the heroes.
    const QuJingData::LevelGate gate = quJingData().IsCanQujingForLevel();
    if (!gate.open) return showTip(pageLine(Text::EscortLocked, gate.levelNeeded));
    if (!quJingData().IsCanQujing()) return showTip(Text::EscortNeedsHero);
    SendLogicPacket::OpenQuJingUi();
    clickTo(GAME_EVNET_LVL_ESCORTWOOD_SHOW);
}
