/*
 * Checks how the game's dialogs are laid over its screens, which touches they stop and what they
 * report back. Some are reached by tapping through the real screens, while others are put on the
 * current view by the test itself. For those the fixture is also the delegate, so every
 * confirmation ends up in its counter.
 */
#include <limits>

#include "core/EventSystem.h"
#include "core/table/HuoDongKey.h"
#include "data/DataPool.h"
#include "data/activity/HuoDongData.h"
#include "data/activity/WoodsData.h"
#include "data/item/ItemCommon.h"
#include "data/object/PlayerData.h"
#include "data/social/SportsData.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/touch/TouchDispatcher.h"
#include "framework/BaseView.h"
#include "framework/Compose.h"
#include "framework/UI.h"
#include "framework/UISystem.h"
#include "framework/dialog/DialogBuyView.h"
#include "framework/dialog/GiftExchangeView.h"
#include "tests/support/VeteranTest.h"

namespace {

class Dialogs : public VeteranTest, public ModalDialogDelegate {
protected:
    // The returned reference keeps the dialog alive after it has left the screen, so a test can
    // still ask whether it is running.
    template <class Dialog>
    engine::RefPtr<Dialog> open(Dialog* dialog) {
        return UISystem::GetSingleton()->getCurrentHanlerUi()->view()->addChild(dialog, ModalDialogView::kZOrder);
    }

    engine::RefPtr<DialogBuyView> offerAt(int price) {
        // The item is a member because the dialog is given its address, which must stay valid
        // after this method returns. Its id and price are set before the dialog is created from
        // it.
        item.SetTableId(ItemCommon::kSkillBookIds.front());
        item.SetPrice(price, {});
        return open(DialogBuyView::createDialog(&item, this, EM_SHOP_MONEY_TYPE::Coin));
    }

    // Counts every call whichever button caused it, so an unchanged count after cancelling shows
    // that the delegate was not told.
    void dialogDidClick(int, ModalDialogView*) override { ++confirmations; }

    engine::TouchDispatcher& finger = engine::TouchDispatcher::instance();
    ItemCommon item{X_GUID{}};
    int confirmations = 0;
};

const ModalDialogView* shownDialog(const engine::Node& node) {
    // A hidden node rules out everything below it, so a dialog left on a page that is not showing
    // is never mistaken for the current one.
    if (!node.isVisible()) return nullptr;
    if (const auto* dialog = dynamic_cast<const ModalDialogView*>(&node)) return dialog;
    for (const auto& child : node.children()) {
        if (const ModalDialogView* dialog = shownDialog(*child)) return dialog;
    }
    return nullptr;
}

// Where each screen lays its dialog: at what depth, and on its view or on the layer of one of its pages.
struct Depth {
    int z;
    bool onView = true;
};

void expectDialogAt(Depth depth, std::string_view which) {
    const ModalDialogView* dialog = shownDialog(*engine::Director::instance().runningScene());
    // A failed ASSERT leaves only this function and the test goes on, so the name in the message
    // is what tells which step went wrong.
    ASSERT_TRUE(dialog) << which;
    EXPECT_EQ(dialog->zOrder(), depth.z) << which;
    EXPECT_EQ(dynamic_cast<const BaseView*>(dialog->parent()) != nullptr, depth.onView) << which;
}

TEST_F(Dialogs, EachScreenLaysItsDialogsAtItsOwnDepth) {
    play("tap onNavg4\nwait 1.5\ntap onButtonRecruit1\nwait 3\ntap onButtonRecruit3");
    expectDialogAt({.z = 1}, "recruit");
    play("tap cancelText.png\ntap onNavg3\nuntil mShakeIntroduce");

    pushEvent(GAME_EVENT_CHEESE_SHOW, {"1"});
    huoDongData().setHuoDongState(kFirstTowerActivity, ActivityState::Running, 3);
    play("wait 0.5\ntap mTowerBtn1");
    expectDialogAt({.z = 1}, "tower");
    pushEvent(GAME_EVENT_CHEESE_SHOW, {"0"});
    playerData().SetLevel(0);
    play("tap n_dailog_ok.png\nwait 0.5\ntap n_cheese_text2.png");
    expectDialogAt({.z = 1}, "meal");
    // The level was 0 just to bring up the meal dialog. It has to be raised again for the rest of
    // the tour.
    playerData().SetLevel(45);

    play("tap n_dailog_ok.png\ntap onNavg5\nuntil mLayerPVP\ntap onButtonStart\nuntil mLayerRob");
    woodsData().target.rematchCost = 50;
    // One coin short of the price of 50, so agreeing to the rematch brings up the second dialog,
    // about coins.
    playerData().coin = 49;
    play("tap onButtonRematch");
    expectDialogAt({.z = 200}, "rematch");
    play("tap n_dailog_ok.png");
    expectDialogAt({.z = 200}, "coins for the rematch");

    play("tap cancelText.png\ntap n_shop_icon.png\ntap n_pur_text.png");
    expectDialogAt({.z = 100, .onView = false}, "market");
    // Without wood, agreeing to buy leads to a second dialog, which lies at 11 where the first lay
    // at 100.
    playerData().wood = 0;
    play("tap n_dailog_ok.png");
    expectDialogAt({.z = 11, .onView = false}, "wood for the market");
    play("tap cancelText.png");

    playerData().coin = 0;
    play("tap onNavg4\ntap onButtonStore\nuntil SecretStoreUI\ntap n_pur_text.png#2\ntap n_dailog_ok.png");
    expectDialogAt({.z = 11}, "coins for the store");

    play("tap cancelText.png\ntap onNavg6\nuntil RankListUI");
    sportsData().freeChallenges = 0;
    playerData().coin = 0;
    play("tap challengeText.png#2\ntap n_dailog_ok.png");
    expectDialogAt({.z = 11}, "coins for a challenge");
}

TEST_F(Dialogs, TheMarketsLowerDialogStillStopsEveryTap) {
    play("tap onNavg5\nuntil mLayerPVP\ntap n_shop_icon.png\ntap n_pur_text.png");
    // On the page strip, above the dialog's own layer, and on the navigation bar.
    for (const engine::Point spot : {windowAt(0.2f, 0.92f), windowAt(0.08f, 0.05f)}) {
        // After each tap both the shop page and the dialog must still be there, so neither spot
        // let the touch through to change the page.
        play(engine::concat("tap ", spot.x, ",", spot.y, "\nwait 0.5\nexpect mLayerShop\nexpect n_dailog_ok.png"));
    }
    play("tap cancelText.png\nexpect not n_dailog_ok.png");
}

TEST_F(Dialogs, AMessageBlocksItsScreenUntilItClosesItself) {
    open(ModalDialogView::createDialog("Hear ye", this, DialogModel::Ok));
    const std::string tapTheName = "tap 218,902\n";
    play(tapTheName + "expect not userInfoUI\nexpect not cancelText.png\ntap n_dailog_ok.png\nexpect not \"Hear ye\"");
    EXPECT_EQ(confirmations, 1);
    // The same tap now opens the player's page. That proves the spot was right and that the
    // message was what stopped it before.
    play(tapTheName + "expect userInfoUI");
}

TEST_F(Dialogs, AQuestionStaysAfterOkAndIsCancelledWithoutAWord) {
    // Unlike the plain message, this dialog stays open when OK is tapped, so it can be confirmed
    // more than once.
    const auto question = open(ModalDialogView::createDialog("Really?", this, DialogModel::OkCancel));
    play("tap n_dailog_ok.png");
    EXPECT_EQ(confirmations, 1);

    // A touch that is cancelled on a button counts as a tap.
    finger.touchBegan(windowAt(0.27f, 0.43f));
    finger.touchCancelled();
    EXPECT_EQ(confirmations, 2);
    EXPECT_TRUE(question->isRunning());

    play("tap cancelText.png");
    EXPECT_EQ(confirmations, 2);
    EXPECT_FALSE(question->isRunning());
}

TEST_F(Dialogs, TheCountToBuyStopsAtNoneAndRisesWhilePlusIsHeld) {
    const auto dialog = offerAt(30);
    // The count starts at 1, so the first minus brings it to 0 and the second has nothing left to
    // take.
    play("tap n_sub_button.png\ntap n_sub_button.png\nexpect \"Total: 0 Coins\"");
    EXPECT_EQ(dialog->getMatNum(), 0);
    play("tap n_add_button.png\nexpect \"Total: 30 Coins\"");

    const engine::Point plus = windowAt(0.7f, 0.49f);
    // From 1 the count climbs to 6 while the finger rests on plus, and letting go adds the one
    // that a tap would. The wait afterwards shows that the climb ends with the touch.
    finger.touchBegan(plus);
    play("wait 0.55");
    EXPECT_EQ(dialog->getMatNum(), 6);
    finger.touchEnded(plus);
    play("wait 1");
    EXPECT_EQ(dialog->getMatNum(), 7);
}

TEST_F(Dialogs, TheTotalPriceDoesNotOverflow) {
    // Two taps raise the count from 1 to 3, and 3 times 2147483647 is 6442450941, which an int
    // cannot hold.
    offerAt(std::numeric_limits<int>::max());
    play("tap n_add_button.png\ntap n_add_button.png\nexpect \"Total: 6442450941 Coins\"");
}

TEST_F(Dialogs, AGiftCodeTakesEightCharacters) {
    const auto dialog = open(GiftExchangeView::createDialog(this));
    // Ten letters are typed and the last two must be dropped.
    play("tap chat_editbox_back.png\ntype ABCDEFGHIJ\ntap n_dailog_ok.png");
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(dialog->getText(), "ABCDEFGH");
}

}  // namespace
