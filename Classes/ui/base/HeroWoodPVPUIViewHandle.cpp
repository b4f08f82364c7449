/*
 * Switches between the player's own wood and two views of a target, and turns the buttons into
 * wood requests. The screen's view mode picks the panel. Requests with a price go through a
 * question whose tag carries the request, and the answer checks the coins before it sends. Raids
 * and revenge ask first only while the player is protected.
 */
#include "ui/base/HeroWoodPVPUIViewHandle.h"

#include "core/SoundSystem.h"
#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/activity/WoodsData.h"
#include "data/object/PlayerData.h"
#include "framework/dialog/ModalDialogView.h"
#include "net/SendLogicPacket.h"
#include "ui/base/heroBaseActivityUI.h"

using namespace engine;

namespace {

// The paid rematch and the offer to recharge lie above the other questions.
constexpr int kCoinQuestionZ = 200;

// Only an upgrade and a rematch have a price here; other requests pass. Coins equal to the cost
// are enough: 100 pay for 100.
bool canAfford(WoodRequest request) {
    switch (request) {
        case WoodRequest::Upgrade: return woodsData().own.upgradeCost <= playerData().coin;
        case WoodRequest::Rematch: return woodsData().target.rematchCost <= playerData().coin;
        default: return true;
    }
}

}  // namespace

void HeroWoodPVPUIViewHandle::bind(Bindings& layout) {
    // A tap on an empty defender's place does the same as the button for changing heroes.
    mOwn.bind(layout, [this] { onButtonChangeHero(); });
    mRob.bind(layout, "Rob");
    mRevenge.bind(layout, "Revenge");
    layout.member("mRobNumber", mRobNumber.caption);
    layout.member("mButtonRemachLabel", mButtonRemachLabel);
    layout.menu("onButtonWoodUpgrade", [this] { onButtonWoodUpgrade(); });
    layout.menu("onButtonHeroChange", [this] { onButtonChangeHero(); });
    layout.menu("onButtonStart", [this] { onButtonGotoRob(); });
    layout.menu("onButtonRematch", [this] { onButtonRematch(); });
    layout.menu("onButtonRob", onButtonRob);
    layout.menu("onButtonRevenge", [this] { onButtonRevenge(); });
}

// Clearing the flag also makes onButtonChangeHero() do nothing until the page is drawn again.
void HeroWoodPVPUIViewHandle::SetLayerDisable() {
    for (Layer* panel : {&mRevenge.layer(), &mRob.layer(), &mOwn.layer()}) panel->setVisible(false);
    mPageActive = false;
}

void HeroWoodPVPUIViewHandle::HeroPVPDataUpdate() {
    mPageActive = true;
    // Set before the screen is tested, so it changes even when no panel can be drawn.
    dataPool().m_FightKind = FightKind::WoodRaid;
    const heroBaseActivityUI* screen = ownerView().screen();
    if (!screen) return;

    if (screen->viewMode == WoodViewMode::Own) {
        mOwn.UpdateSelfWoodData();
        return ownerView().present(mOwn.layer());
    }
    // A mode that is neither Own nor Rob gets the revenge panel.
    TargetWoodPanel& panel = screen->viewMode == WoodViewMode::Rob ? mRob : mRevenge;
    panel.UpdateOtherDefWoodData();
    // The pair is shown as it stands, so 3 and 5 become 3/5.
    const auto [left, total] = woodsData().target.shownPair;
    mRobNumber.heroAdditionalValue(concat(left, "/", total));
    mButtonRemachLabel->setPicture("wood_pipei_next.png");
    ownerView().present(panel.layer());
}

void HeroWoodPVPUIViewHandle::onButtonGotoRob() {
    // The cooldown is tested first, so the player is not asked about protection for a raid that
    // cannot start yet.
    if (woodsData().own.robCooldown > 0) return showTip(Text::RaidCoolingDown);
    confirmIfProtected(langText(Text::ConfirmRaidEndsProtection), WoodRequest::FindTarget);
}

void HeroWoodPVPUIViewHandle::onButtonRob() {
    SendLogicPacket::AskRobWood(WoodRequest::Rob);
}

void HeroWoodPVPUIViewHandle::onButtonRematch() {
    // A free rematch goes out at once. One that costs coins is asked about first, and the coins
    // are checked with the answer.
    if (const int cost = woodsData().target.rematchCost; cost > 0) {
        confirm(langText(Text::ConfirmRematch, cost), WoodRequest::Rematch);
    } else {
        SendLogicPacket::AskRobWood(WoodRequest::Rematch);
    }
}

void HeroWoodPVPUIViewHandle::onButtonRevenge() {
    confirmIfProtected(langText(Text::ConfirmRevengeEndsProtection), WoodRequest::Revenge);
}

void HeroWoodPVPUIViewHandle::onButtonChangeHero() const {
    if (!mPageActive) return;
    pushEvent(GAME_EVENT_HEROWOODFIGHTCHOOSE_SHOW);
    SoundSystem::playClickEffect(GAME_CLICK_EFFECT::Select);
}

void HeroWoodPVPUIViewHandle::onButtonWoodUpgrade() {
    SoundSystem::playClickEffect();
    const SelfWoodData& wood = woodsData().own;
    // An upgrade under way and a player's level too low give the same tip.
    if (wood.upgrading || playerData().GetLevel() < wood.upgradePlayerLevel) return showTip(Text::WoodUpgradeRefused);

    // Widened before adding, so that the sum cannot overflow an int. If no row follows, the
    // question repeats the present production and capacity.
    const Row next = findRow(TableId::Wood, std::int64_t{wood.level} + 1);
    const int production = next ? next.integer(Wood::Production) : wood.production;
    const int capacity = next ? next.integer(Wood::Capacity) : wood.capacity;
    confirm(langText(Text::ConfirmWoodUpgrade, wood.upgradeCost, wood.upgradeMinutes, production, capacity),
            WoodRequest::Upgrade);
}

void HeroWoodPVPUIViewHandle::confirm(std::string_view question, WoodRequest request) {
    // The request becomes the dialog's tag, which is how dialogDidClick() knows what was asked.
    ModalDialogView* dialog = askQuestion(&ownerView(), question, this, request);
    if (request == WoodRequest::Rematch) dialog->setZOrder(kCoinQuestionZ);
}

// Without protection the request leaves at once, past the coin check. That suits its two callers,
// FindTarget and Revenge, which have no price in canAfford().
void HeroWoodPVPUIViewHandle::confirmIfProtected(std::string_view question, WoodRequest request) {
    if (woodsData().own.protectionTime > 0) return confirm(question, request);
    SendLogicPacket::AskRobWood(request);
}

void HeroWoodPVPUIViewHandle::dialogDidClick(int, ModalDialogView* dialog) {
    // Cost and coins are read now, not when the question was put, so a change made while the
    // dialog was open counts.
    if (const WoodRequest request{dialog->tag()}; canAfford(request)) {
        SendLogicPacket::AskRobWood(request);
    } else {
        offerRecharge(&ownerView(), Text::OfferRechargeForWood)->setZOrder(kCoinQuestionZ);
    }
    dialog->closeDialogView();
}
