/*
 * Sells bear points in tiers and shows the gain once the player's purchase count has risen. A
 * press goes through the checks in onButtonBearStart, directly or by way of a question to buy(),
 * which sends the packet and lights the flame. The flame carries the tier and the earlier count
 * until the next show(), where endPurchaseEffect compares and puts it out.
 */
#include "ui/activity/hub/BearPointPage.h"

#include "battle/effects/FightTips.h"
#include "core/SoundSystem.h"
#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/table/ConfigKey.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/object/PlayerData.h"
#include "data/rules/GameHelper.h"
#include "framework/Compose.h"
#include "framework/dialog/ModalDialogView.h"
#include "net/SendLogicPacket.h"
#include "ui/activity/cheeseActivityUI.h"
#include "ui/element/Navigation.h"

using namespace engine;

namespace {

// What the flames carry while the server has yet to answer.
struct Purchase {
    int tier;
    // The count before the purchase; a higher one later shows that it went through.
    int purchasesBefore;
};

GameHelper::BearPointOffer offerOf(int tier) {
    return GameHelper::getBuyBearPointCost(tier).value_or(GameHelper::BearPointOffer{});
}

}  // namespace

void BearPointPage::bind(Bindings& layout) {
    layout.member("mNodePosBear", mNodePosBear);
    layout.member("mBearNum", mBearNum);
    layout.member("mBearValue", mBearValue);
    layout.members("mCost", mCost);
    layout.members("mBearInfo", mBearInfo);
    layout.members("mButton", mButton);
    layout.members("mBearSprite", mBearSprite);
    layout.menu("onButtonBearStart", [this](Node* sender) { onButtonBearStart(sender); });
    layout.menu("onButtonBear", linkTo(GAME_EVENT_LOADDISTRIBUTE_SHOW));
    layout.control("onButtonBag", linkTo(GAME_EVENT_BAGOWN_SHOW));
    // Tiers count from 1, so the first button carries 1. onButtonBearStart reads the number back
    // from the sender.
    for (int tier = 1; const auto& button : mButton) button->setUserData(tier++);
}

void BearPointPage::show() {
    hub().present(*mNodePosBear);
    updateBearTextData();
    endPurchaseEffect();
}

void BearPointPage::updateBearTextData() {
    mBearNum->setText(concat(playerData().bearPointPurchases, "/", configValue(ConfigKey::BearPointPurchaseLimit)));
    mBearValue->setText(std::to_string(playerData().freeBearPoints));
    for (std::size_t slot = 0; slot < mCost.size(); ++slot) {
        const auto offer = GameHelper::getBuyBearPointCost(static_cast<int>(slot) + 1);
        mCost[slot]->setText(offer ? std::to_string(offer->price) : "");
        mBearInfo[slot]->setText(offer ? langText(Text::BearPointAmount, offer->amount) : "");
    }
}

// If the flame was lit at 2 purchases and the player now has 3, the gain is shown; at 2 still, the
// flame just goes out. A flame without purchase data gives no tip. The data hangs on the effect,
// so it is read before putOut().
void BearPointPage::endPurchaseEffect() {
    const EffectAnimation* effect = hub().flame().effect();
    const Purchase* purchase = effect ? effect->userData<Purchase>() : nullptr;
    if (purchase && playerData().bearPointPurchases > purchase->purchasesBefore) {
        // The tip is made for losses, so it changes the sign.
        FightTips* gain = FightTips::createWith(FightTipKind::Mp, -offerOf(purchase->tier).amount);
        addAt(&hub(), gain, windowAt(0.33f, 0.6f));
    }
    hub().flame().putOut();
}

// The order of the checks matters. The limit comes first, so even a free tier is refused once it
// is reached. A free tier is then bought without a question, and a price above the player's coins
// offers a recharge. A price equal to the coins still leads to the question.
void BearPointPage::onButtonBearStart(const Node* sender) {
    SoundSystem::playClickEffect();
    const int* tier = sender->userData<int>();
    if (!tier) return;

    const int price = offerOf(*tier).price;
    if (playerData().bearPointPurchases >= configValue(ConfigKey::BearPointPurchaseLimit)) {
        showMessage(&hub(), langText(Text::BearPointPurchasesUsedUp));
    } else if (price == 0) {
        buy(*tier);
    } else if (price > playerData().coin) {
        offerRecharge(&hub());
    } else {
        // The tier travels with the dialog, as the page itself does not remember which one was
        // asked about.
        askQuestion(&hub(), langText(Text::ConfirmBuyBearPoints, price), this)->setUserData(*tier);
    }
}

// Each question this page asks must carry a tier, because it is dereferenced unchecked. The tier
// is read before the dialog that holds it is closed.
void BearPointPage::dialogDidClick(int, ModalDialogView* dialog) {
    buy(*dialog->userData<int>());
    dialog->closeDialogView();
}

void BearPointPage::buy(int tier) {
    SendLogicPacket::BuyBearPoint(tier);
    ShowAltaringEffect(tier);
}

void BearPointPage::ShowAltaringEffect(int tier) {
    // One flame at a time: a burning one keeps its own tier and count.
    if (hub().flame().effect()) return;
    // Tier 1 belongs to sprite 0. A tier without a sprite makes at() throw.
    const Point above = mBearSprite.at(static_cast<std::size_t>(tier - 1))->position() + windowAt(0, 0.3f);
    hub().flame().light(hub(), above)->setUserData(Purchase{tier, playerData().bearPointPurchases});
    SoundSystem::playClickEffect(GAME_CLICK_EFFECT::BuyBear);
}
