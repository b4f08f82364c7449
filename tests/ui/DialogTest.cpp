#include <limits>

#include "data/item/ItemCommon.h"
#include "engine/touch/TouchDispatcher.h"
#include "framework/Compose.h"
#include "framework/UI.h"
#include "framework/UISystem.h"
#include "framework/dialog/DialogBuyView.h"
#include "framework/dialog/GiftExchangeView.h"
#include "tests/support/VeteranTest.h"

namespace {

class Dialogs : public VeteranTest, public ModalDialogDelegate {
protected:
    template <class Dialog>
    engine::RefPtr<Dialog> open(Dialog* dialog) {
        return UISystem::GetSingleton()->getCurrentHanlerUi()->view()->addChild(dialog, ModalDialogView::kZOrder);
    }

    engine::RefPtr<DialogBuyView> offerAt(int price) {
        item.SetTableId(ItemCommon::kSkillBookIds.front());
        item.SetPrice(price, {});
        return open(DialogBuyView::createDialog(&item, this, EM_SHOP_MONEY_TYPE::Coin));
    }

    void dialogDidClick(int, ModalDialogView*) override { ++confirmations; }

    engine::TouchDispatcher& finger = engine::TouchDispatcher::instance();
    ItemCommon item{X_GUID{}};
    int confirmations = 0;
};

TEST_F(Dialogs, AMessageBlocksItsScreenUntilItClosesItself) {
    open(ModalDialogView::createDialog("Hear ye", this, DialogModel::Ok));
    const std::string tapTheName = "tap 218,902\n";
    play(tapTheName + "expect not userInfoUI\nexpect not cancelText.png\ntap n_dailog_ok.png\nexpect not \"Hear ye\"");
    EXPECT_EQ(confirmations, 1);
    play(tapTheName + "expect userInfoUI");
}

TEST_F(Dialogs, AQuestionStaysAfterOkAndIsCancelledWithoutAWord) {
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
    play("tap n_sub_button.png\ntap n_sub_button.png\nexpect \"Total: 0 Coins\"");
    EXPECT_EQ(dialog->getMatNum(), 0);
    play("tap n_add_button.png\nexpect \"Total: 30 Coins\"");

    const engine::Point plus = windowAt(0.7f, 0.49f);
    finger.touchBegan(plus);
    play("wait 0.55");
    EXPECT_EQ(dialog->getMatNum(), 6);
    finger.touchEnded(plus);
    play("wait 1");
    EXPECT_EQ(dialog->getMatNum(), 7);
}

TEST_F(Dialogs, TheTotalPriceDoesNotOverflow) {
    offerAt(std::numeric_limits<int>::max());
    play("tap n_add_button.png\ntap n_add_button.png\nexpect \"Total: 6442450941 Coins\"");
}

TEST_F(Dialogs, AGiftCodeTakesEightCharacters) {
    const auto dialog = open(GiftExchangeView::createDialog(this));
    play("tap chat_editbox_back.png\ntype ABCDEFGHIJ\ntap n_dailog_ok.png");
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(dialog->getText(), "ABCDEFGH");
}

}  // namespace
