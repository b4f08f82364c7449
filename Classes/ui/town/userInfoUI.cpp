/*
 * Fills the player's sheet from the data pool and runs its three dialogs. Buttons and events open
 * a dialog tagged with a Question; dialogDidClick reads the tag back and sends the packet or opens
 * the recharge screen. The purchase is checked here before the player is asked, and sent only
 * after the answer. The rank has its own refresh, because it can change apart from the rest.
 */
#include "ui/town/userInfoUI.h"

#include <algorithm>
#include <vector>

#include "core/SoundSystem.h"
#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/object/ObjectHero.h"
#include "data/object/ObjectManager.h"
#include "data/object/PlayerData.h"
#include "data/social/SportsData.h"
#include "framework/dialog/GiftExchangeView.h"
#include "net/SendLogicPacket.h"
#include "ui/element/Navigation.h"

using namespace engine;

namespace {

// Used as dialog tags and cast back in dialogDidClick, so the values must stay distinct.
enum class Question { BuyActionPoints = 1'000, Recharge = 1'001, GiftCode = 1'002 };

constexpr int kMostFighters = 5;
constexpr int kPurchasesPerDay = 100;
constexpr int kGiftCardKind = 1;

// The goddess takes a place of her own beside the heroes the player chose, as the team choice counts them.
int chosenFighters(const PlayerData& player) {
    const std::vector<ObjectHero*> team = player.GetFightHero();
    // Empty places are null and are skipped too: six places with one empty and one held by the
    // goddess count as 4, shown as "4/5".
    return static_cast<int>(std::ranges::count_if(
        team, [&](const ObjectHero* hero) { return hero && hero->GetGUID() != player.goddessHero; }));
}

}  // namespace

void userInfoUI::CareEvent() {
    hideOn(GAME_EVENT_USER_INFO_CLOSE);
    updateOn(GAME_EVENT_USER_INFO_UPDATA);
    showOn(GAME_EVENT_USER_INFO_SHOW);
    on(GAME_EVENT_USER_INFO_BUY_ACTION, [this](const tGameEventData&) {
        // The sheet may not be open when the event comes; it is then ignored.
        if (auto* sheet = shownView<userInfoUIView>()) sheet->buyAction();
    });
    on(GAME_EVENT_RANKLIST_UPDATA, [this](const tGameEventData&) {
        if (auto* sheet = shownView<userInfoUIView>()) sheet->rankLevelUpdata();
    });
}

void userInfoUI::OnCreate() {
    loadLayout<userInfoUIViewLoader>("UserInfo.ccbi", "userInfoUIView", BarLoaders::Navigation);
}

void userInfoUIView::bind(Bindings& layout) {
    layout.member("mUserName", mUserName);
    layout.member("mUserLvl", mUserLvl);
    layout.member("mUserExp", mUserExp);
    layout.member("mUserHero", mUserHero);
    layout.member("mUserGem", mUserGem);
    layout.member("mUserCoin", mUserCoin);
    layout.member("mUserWood", mUserWood);
    layout.member("mUserRank", mUserRank);
    layout.member("mUserAct", mUserAct);
    layout.menu("onButtonClose", linkTo(GAME_EVENT_USER_INFO_CLOSE));
    layout.control("onButtonOK", linkTo(GAME_EVENT_SETTING_SHOW));
    layout.control("onButtonPur", &userInfoUIView::onButtonPur);
    layout.control("onButtonGift", &userInfoUIView::onButtonGift);
}

void userInfoUIView::onDataUpdate(bool redraw) {
    if (!redraw) return;
    const PlayerData& player = playerData();
    mUserName->setText(player.getName());
    mUserLvl->setText(std::to_string(player.GetLevel()));
    mUserExp->setText(std::to_string(player.exp));
    mUserHero->setText(concat(chosenFighters(player), "/", kMostFighters));
    mUserGem->setText(std::to_string(player.gem));
    mUserCoin->setText(std::to_string(player.coin));
    mUserWood->setText(std::to_string(player.wood));
    mUserAct->setText(concat(player.actionPoints, "/", PlayerData::kMaxActionPoints));

    // Without a rank, each redraw asks for the arena again. The label reads as unranked meanwhile,
    // and GAME_EVENT_RANKLIST_UPDATA refreshes it alone.
    if (sportsData().rank == SportsData::kNoRank) SendLogicPacket::EnterArena();
    rankLevelUpdata();
}

void userInfoUIView::rankLevelUpdata() {
    const int rank = sportsData().rank;
    mUserRank->setText(rank == SportsData::kNoRank ? langText(Text::Unranked) : std::to_string(rank));
}

void userInfoUIView::onButtonPur() {
    SoundSystem::playClickEffect();
    if (!objectManager().getSelf()) return;
    const PlayerData& player = playerData();
    // Comes before the table lookup, so the highest row asked for is 100, after 99 purchases.
    if (player.actionPointPurchases >= kPurchasesPerDay) return showTip(Text::ActionPurchasesUsedUp);

    // Rows are numbered from 1 by purchase: a player who has bought nothing gets row 1, one who
    // has bought twice row 3. A missing row ends the purchase without a message.
    const Row offer = findRow(TableId::BuyActionPoint, player.actionPointPurchases + 1);
    if (!offer) return;
    const int price = offer.integer(BuyActionPoint::Price);
    // Level is tested before coins, so a player short of both hears about the level. Coins equal
    // to the price are enough.
    if (player.GetLevel() < offer.integer(BuyActionPoint::Level)) return showTip(Text::ActionPurchaseLevelTooLow);
    if (player.coin < price) return showTip(Text::NotEnoughCoins);
    // Nothing is spent yet; the request goes out from dialogDidClick. The view is passed twice, as
    // the parent of the dialog and as its delegate.
    askQuestion(this, langText(Text::ConfirmBuyActionPoints, price, offer.integer(BuyActionPoint::ActionPoints)), this,
                Question::BuyActionPoints);
}

void userInfoUIView::onButtonGift() {
    addChild(GiftExchangeView::createDialog(this), ModalDialogView::kZOrder, Question::GiftCode);
}

void userInfoUIView::buyAction() {
    askQuestion(this, langText(Text::OfferRechargeForActionPoints), this, Question::Recharge);
}

void userInfoUIView::dialogDidClick(int, ModalDialogView* dialog) {
    // The tag alone decides what happens; the button's number is not used.
    switch (Question{dialog->tag()}) {
        case Question::BuyActionPoints: SendLogicPacket::BuyActionPoint(); break;
        case Question::Recharge: pushEvent(GAME_EVENT_RECHARGE_SHOW); break;
        case Question::GiftCode:
            // The cast to a reference throws if the dialog is of another type, so the GiftCode tag
            // belongs only on a GiftExchangeView. The text is read before the dialog is closed
            // below.
            SendLogicPacket::GetGiftPackCard(kGiftCardKind, dynamic_cast<GiftExchangeView&>(*dialog).getText());
            break;
    }
    dialog->closeDialogView();
}
