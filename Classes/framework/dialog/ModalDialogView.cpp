/*
 * Assembles dialogs from pieces placed by fractions of the window and routes their button presses.
 * OK goes to the delegate, if there is one, and Cancel just closes. The free functions at the end
 * put a finished dialog over a view, and offerRecharge() brings its own delegate.
 */
#include "framework/dialog/ModalDialogView.h"

#include "core/EventSystem.h"
#include "core/SoundSystem.h"
#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "framework/Compose.h"

using namespace engine;

namespace {

// Keeps no state, so one instance can serve several dialogs. It closes the dialog itself because
// an OkCancel dialog stays open after OK.
class RechargeOffer final : public ModalDialogDelegate {
    void dialogDidClick(int, ModalDialogView* dialog) override {
        pushEvent(GAME_EVENT_RECHARGE_SHOW);
        dialog->closeDialogView();
    }
};

}  // namespace

ModalDialogView* ModalDialogView::createDialog(std::string_view text, ModalDialogDelegate* delegate,
                                               DialogModel model) {
    auto* dialog = make<ModalDialogView>(delegate, model);
    // The constructor only stores its arguments. The plain layout is added here, so that derived
    // dialogs can put together their own in their constructors.
    dialog->initDialog(text);
    return dialog;
}

void ModalDialogView::initDialog(std::string_view text) {
    addBackground(1);
    addPicture(this, "com_text_back.png", windowAt(0.5f, 0.535f))->setScale(widthScale() * 0.8f, heightScale() * 0.5f);
    addMessage(text, 0.7f, 0.54f, VAlign::Center);
    // Two buttons side by side get captions at 0.85 of the size that a lone one has.
    addButtons(Menu::create(), 0.43f, mModel == DialogModel::OkCancel ? 0.85f : 1);
}

void ModalDialogView::addBackground(float stretch) {
    addStretchedPicture(this, "modeldlg_back.png", windowAt(0.5f, 0.5f))->setScaleY(heightScale() * stretch);
}

void ModalDialogView::addTitle(std::string_view caption) {
    addCentredPicture(addPicture(this, "top_tileback_s.png", windowAt(0.5f, 0.655f)), caption);
}

SystemLabel* ModalDialogView::addMessage(std::string_view text, float width, float height, VAlign valign) {
    return addText(
        this, text, windowAt(0.5f, height),
        {.color = palette::kBrown, .box = windowPart(width, 0.2f), .align = HAlign::Center, .valign = valign});
}

void ModalDialogView::addButtons(Menu* buttons, float height, float captionScale) {
    addMenu(buttons);
    // A lone OK stands in the middle; with Cancel beside it, the two stand at 0.27 and 0.73, each
    // 0.23 from the middle.
    const bool alone = mModel == DialogModel::Ok;
    addCaptionedButton(
        buttons, "n_dailog_ok.png", windowAt(alone ? 0.5f : 0.27f, height), [this] { comfireMenuItemCallback(); }, 1,
        captionScale);
    if (alone) return;
    addCaptionedButton(
        buttons, "cancelText.png", windowAt(0.73f, height), [this] { cancelMenuItemCallback(); }, 1, captionScale);
}

void ModalDialogView::comfireMenuItemCallback() {
    // The delegate may close the dialog, which can drop the last other reference to it, yet mModel
    // is still read afterwards.
    const RefPtr<Node> keepAlive = this;
    SoundSystem::playClickEffect();
    if (mDelegate) mDelegate->dialogDidClick(0, this);
    if (mModel == DialogModel::Ok) closeDialogView();
}

void ModalDialogView::cancelMenuItemCallback() {
    SoundSystem::playClickEffect();
    closeDialogView();
}

ModalDialogView* showMessage(Node* view, std::string_view text) {
    return view->addChild(ModalDialogView::createDialog(text, nullptr, DialogModel::Ok), ModalDialogView::kZOrder);
}

ModalDialogView* askQuestion(Node* view, std::string_view text, ModalDialogDelegate* delegate, Tag question) {
    return view->addChild(ModalDialogView::createDialog(text, delegate, DialogModel::OkCancel),
                          ModalDialogView::kZOrder, question);
}

ModalDialogView* offerRecharge(Node* view) {
    return offerRecharge(view, Text::OfferRecharge);
}

ModalDialogView* offerRecharge(Node* view, Text question) {
    // Static because the dialog keeps only a bare pointer to its delegate, which must still be
    // there when OK is pressed.
    static RechargeOffer offer;
    return askQuestion(view, langText(question), &offer);
}
