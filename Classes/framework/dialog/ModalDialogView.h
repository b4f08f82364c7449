// A message with OK, or a question with OK and Cancel, that blocks every touch to what lies beneath. What the question
// is about can travel in the dialog's user data.
#pragma once

#include <string_view>

#include "engine/draw/SystemLabel.h"
#include "framework/ModalLayer.h"
#include "framework/dialog/ModalDialogDelegate.h"

enum class Text : int;

enum class DialogModel {
    // Closes itself after telling its delegate.
    Ok = 0,
    // Cancel closes it without a word; after OK, closing is up to the delegate.
    OkCancel = 1,
};

class ModalDialogView : public ModalLayer {
public:
    static constexpr int kZOrder = 10;

    ModalDialogView(ModalDialogDelegate* delegate, DialogModel model) : mDelegate(delegate), mModel(model) {}
    static ModalDialogView* createDialog(std::string_view text, ModalDialogDelegate* delegate, DialogModel model);

    void closeDialogView() { removeFromParent(); }

protected:
    // The pieces that the specialised dialogs are made of. Heights are fractions of the window's.
    void addBackground(float stretch);
    void addTitle(std::string_view caption);
    engine::SystemLabel* addMessage(std::string_view text, float width, float height,
                                    engine::VAlign valign = engine::VAlign::Top);
    void addButtons(engine::Menu* buttons, float height, float captionScale = 1);

private:
    void initDialog(std::string_view text);
    void comfireMenuItemCallback();
    void cancelMenuItemCallback();

    ModalDialogDelegate* mDelegate;
    DialogModel mModel;
};

// These open a dialog over a view.
ModalDialogView* showMessage(engine::Node* view, std::string_view text);
ModalDialogView* askQuestion(engine::Node* view, std::string_view text, ModalDialogDelegate* delegate,
                             engine::Tag question = {});
// Says that the coins do not suffice, and opens the recharge screen on OK.
ModalDialogView* offerRecharge(engine::Node* view);
// The same in other words.
ModalDialogView* offerRecharge(engine::Node* view, Text question);
