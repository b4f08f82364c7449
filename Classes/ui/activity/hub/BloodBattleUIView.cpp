/*
 * Shows the blood battle page as one of three layers, and turns the player's presses into packets.
 * bind ties the layout's members and buttons to the page once. show then reads the hub's state,
 * asks the server for the floor if a layer needs one that has not come, presents the layer and
 * fills it from bloodData(). The buffer and floor layers blank their status lines first and fill
 * them only when a floor is there, so show may run before the server's answer and again after it.
 * Presses are guarded by stairCounter and stepPending in the same shared data.
 */
#include "ui/activity/hub/BloodBattleUIView.h"

#include <algorithm>

#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "framework/Palette.h"
#include "net/SendLogicPacket.h"
#include "ui/activity/cheeseActivityUI.h"

using namespace engine;

namespace {

// The order of the server's values.
enum EnterValue { ClimbsToday, ClimbsAllowed, FloorReached, BestScore, BestFloor };
// Positions in a floor's floorInfo. They must keep the order of the message, since the values are
// read by these indices alone.
enum FloorValue { Floor, Score, Points, FloorsToBuffer, AttackBonus, DefenceBonus, HpBonus };
// Here the score comes before the floor, the reverse of FloorValue, so the two enums can't stand
// in for each other.
enum RecordValue { RecordScore, RecordFloor };

// Each name completes a member and a handler of the layout, as in "mButtonAttack" and
// "onButtonAttack". Its position is the choice that is sent to the server and that indexes the
// prices and gains, so the order must not change.
constexpr std::array<std::string_view, kStairChoices> kBufferNames{"Attack", "Defence", "Blood"};
// In any other mode the offer comes without its prices and the player's standing.
constexpr int kPricedOffer = 0;

void clearInk(std::initializer_list<SystemLabel*> lines) {
    for (SystemLabel* line : lines) {
        line->setText("");
        line->setColor(palette::kBrown);
    }
}

// The text takes the floor first and the score second, although recordInfo holds them the other
// way round.
std::string recordLine(const BattleLayer& floor) {
    return pageLine(Text::BloodRecord, floor.recordInfo[RecordFloor], floor.recordInfo[RecordScore]);
}

}  // namespace

void BloodBattleUIView::bind(Bindings& layout) {
    bindEnterLayer(layout);
    bindBufferLayer(layout);
    bindBattleLayer(layout);
}

void BloodBattleUIView::bindEnterLayer(Bindings& layout) {
    layout.member("mNodePosXueZhan", mNodePosXueZhan);
    layout.member("mXueZhanNum", mXueZhanNum);
    layout.member("mXueZhanEnterTip1", mXueZhanEnterTip1);
    layout.member("mXueZhanEnterTip2", mXueZhanEnterTip2);
    layout.menu("onButtonXueZhan", SendLogicPacket::StairStartPacket);
}

void BloodBattleUIView::bindBufferLayer(Bindings& layout) {
    layout.member("mNodePosXueZhanBuffer", mNodePosXueZhanBuffer);
    layout.member("mXueZhanJiFen", mXueZhanJiFen);
    layout.member("mXueZhanBufferRecord", mXueZhanBufferRecord);
    layout.member("mXueZhanAddTip", mXueZhanAddTip);
    layout.members("mXueZhanCost", mXueZhanCost);
    layout.members("mXueZhanTip", mXueZhanTip);
    // The handler captures choice by value, because it runs long after the loop's variable is
    // gone.
    for (int choice = 0; choice < std::ssize(kBufferNames); ++choice) {
        layout.member(concat("mButton", kBufferNames[choice]), mBufferButtons[choice]);
        layout.menu(concat("onButton", kBufferNames[choice]), [choice] { onButtonBuffer(choice); });
    }
}

void BloodBattleUIView::bindBattleLayer(Bindings& layout) {
    layout.member("mNodePosXueZhanBattle", mNodePosXueZhanBattle);
    layout.member("mXueZhanBattleJiFen", mXueZhanBattleJiFen);
    layout.member("mXueZhanBattleAddTip", mXueZhanBattleAddTip);
    layout.member("mXueZhanBattleRecord", mXueZhanBattleRecord);
    for (int number = 1; number <= std::ssize(mSlots); ++number) {
        // The first slot shows the last group of the server's message.
        const int group = static_cast<int>(kStairChoices) - number;
        mSlots[number - 1].bind(layout, number);
        // With three slots, number 1 sends group 2, number 2 sends group 1 and number 3 sends
        // group 0. The eye below uses the same group, so what a player uncovers and what he fights
        // carry one index.
        layout.menu(concat("onButtonBattle", number), [group] { onButtonBattle(group); });
        layout.menu(concat("onBattleEye", number), [group] { SendLogicPacket::StairShowMonsterPacket(group); });
    }
}

void BloodBattleUIView::show() {
    if (!hub().screen()) return;
    const BloodPage state = hub().screen()->bloodBattleState;
    // The hub's state outlives a connection, and the floor does not.
    if (state != BloodPage::Enter && !bloodData().battleLayer) SendLogicPacket::StairEnterPacket();

    // Each layer is presented before it is filled. While the floor is still on its way, the layer
    // stands there with its status lines blank.
    switch (state) {
        case BloodPage::Enter: hub().present(*mNodePosXueZhan); return updateEnterUI();
        case BloodPage::Buffers: hub().present(*mNodePosXueZhanBuffer); return updateBufferUI();
        case BloodPage::Floor: hub().present(*mNodePosXueZhanBattle); return updateBattleUI();
    }
}

// Hides all three layers, because the page doesn't record which of them it presented last.
void BloodBattleUIView::hide() {
    mNodePosXueZhan->setVisible(false);
    mNodePosXueZhanBuffer->setVisible(false);
    mNodePosXueZhanBattle->setVisible(false);
}

void BloodBattleUIView::updateEnterUI() {
    const auto& info = bloodData().enterInfo;
    // The floor reached is not yet cleared, so reaching floor 5 counts as 4 cleared. A value of 0
    // stays 0 and doesn't become -1.
    const int cleared = info[FloorReached] > 0 ? info[FloorReached] - 1 : info[FloorReached];
    mXueZhanNum->setText(pageLine(Text::BloodClimbs, info[ClimbsToday], info[ClimbsAllowed]));
    mXueZhanEnterTip1->setText(pageLine(Text::BloodFloorsCleared, cleared));
    mXueZhanEnterTip2->setText(pageLine(Text::BloodBestClimb, info[BestFloor], info[BestScore]));
}

void BloodBattleUIView::updateBufferUI() {
    // Lines from an earlier floor must not remain if the floor is missing or the offer carries no
    // prices, as both cases return early below.
    clearInk({mXueZhanJiFen, mXueZhanBufferRecord});
    for (const Line& gain : mXueZhanCost) gain->setText("");
    for (const Line& price : mXueZhanTip) price->setText("");
    const std::optional<BattleLayer>& floor = bloodData().battleLayer;
    if (!floor) return;

    const auto& info = floor->floorInfo;
    // Runs before the mode is tested, so the gains and the buttons are set for every kind of
    // offer.
    updateBufferOptions(info[Points]);
    mXueZhanAddTip->setText(langText(Text::BloodChooseBuffer));
    if (bloodData().bufferMode != kPricedOffer) return;
    mXueZhanJiFen->setText(pageLine(Text::BloodBufferStatus, info[Floor], info[Score], info[Points]));
    mXueZhanBufferRecord->setText(recordLine(*floor));
}

void BloodBattleUIView::updateBufferOptions(int points) {
    // If even the cheapest buffer costs more than the player has, every button is enabled. With
    // prices 3, 15 and 30, a player with 10 points can press only the first, while one with 2
    // points can press all three. A price equal to the points counts as affordable.
    const BloodData& blood = bloodData();
    // A player who can afford none must still be able to go on.
    const bool noneAffordable = std::ranges::min(blood.bufferPrice) > points;
    for (std::size_t choice = 0; choice < kStairChoices; ++choice) {
        const int price = blood.bufferPrice[choice];
        // In other modes the price line keeps the empty text that updateBufferUI has just given
        // it.
        if (blood.bufferMode == kPricedOffer) mXueZhanTip[choice]->setText(pageLine(Text::BloodBufferPrice, price));
        mXueZhanCost[choice]->setText(pageLine(Text::BloodBufferGain, blood.bufferGain[choice]));
        mBufferButtons[choice]->setEnabled(noneAffordable || price <= points);
    }
}

void BloodBattleUIView::updateBattleUI() {
    clearInk({mXueZhanBattleJiFen, mXueZhanBattleAddTip, mXueZhanBattleRecord});
    const std::optional<BattleLayer>& floor = bloodData().battleLayer;
    if (!floor) return;

    const auto& info = floor->floorInfo;
    mXueZhanBattleJiFen->setText(
        pageLine(Text::BloodFloorStatus, info[Floor], info[Score], info[Points], info[FloorsToBuffer]));
    mXueZhanBattleAddTip->setText(pageLine(Text::BloodBuffers, info[AttackBonus], info[DefenceBonus], info[HpBonus]));
    mXueZhanBattleRecord->setText(recordLine(*floor));
    for (std::size_t slot = 0; slot < mSlots.size(); ++slot) mSlots[slot].show(floor->groups[slot]);
}

void BloodBattleUIView::onButtonBuffer(int choice) {
    BloodData& blood = bloodData();
    // The counter falls only if it was above zero and the packet function reports success, so it
    // can't drop below zero here. NextStep follows in either case.
    if (blood.stairCounter > 0 && SendLogicPacket::StairAddBufferPacket(choice)) --blood.stairCounter;
    blood.NextStep();
}

void BloodBattleUIView::onButtonBattle(int group) {
    // One step allows one fight: a second press finds the flag cleared and does nothing. The flag
    // is cleared only after a successful send, so a failed one can be tried again.
    if (!bloodData().stepPending) return;
    // Set before the packet goes out, so the kind is already in place when an answer arrives.
    dataPool().m_FightKind = FightKind::BloodBattle;
    if (SendLogicPacket::StairMonsterPacket(group)) bloodData().stepPending = false;
}
