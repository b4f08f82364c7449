// Asks for a gift code.
#pragma once

#include <string>

#include "engine/widget/EditBox.h"
#include "framework/dialog/ModalDialogView.h"

class GiftExchangeView : public ModalDialogView {
public:
    explicit GiftExchangeView(ModalDialogDelegate* delegate);
    static GiftExchangeView* createDialog(ModalDialogDelegate* delegate);

    // The text belongs to the edit box, so a caller that needs it after the dialog has closed must
    // copy it.
    const std::string& getText() const { return mCode->text(); }

private:
    engine::TouchHandler* secondHandler() const override { return mCode; }

    engine::RefPtr<engine::EditBox> mCode;
};
