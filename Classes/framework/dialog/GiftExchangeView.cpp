/*
 * Builds the gift code dialog from the pieces of ModalDialogView and adds an edit box for the
 * code.
 */
#include "framework/dialog/GiftExchangeView.h"

#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "framework/Compose.h"

using namespace engine;

namespace {

constexpr std::size_t kLongestCode = 8;

}  // namespace

GiftExchangeView::GiftExchangeView(ModalDialogDelegate* delegate) : ModalDialogView(delegate, DialogModel::OkCancel) {
    addBackground(1.5f);
    addTitle("gift.png");
    addMessage(langText(Text::EnterGiftCode), 0.8f, 0.505f);

    // The picture comes first because the edit box takes its width and position from it; the box's
    // height is 0.06 of the window's.
    const Sprite* field = addPicture(this, "chat_editbox_back.png", windowAt(0.5f, 0.5f));
    mCode = addAt(this, EditBox::create({field->width(), windowAt(0, 0.06f).y}, "n_op_0.png"), field->position());
    mCode->setFontColor(palette::kWhite);
    mCode->setMaxLength(kLongestCode);

    addButtons(Menu::create(), 0.4f);
}

GiftExchangeView* GiftExchangeView::createDialog(ModalDialogDelegate* delegate) {
    return make<GiftExchangeView>(delegate);
}
