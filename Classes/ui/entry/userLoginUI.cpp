#include "ui/entry/userLoginUI.h"

#include <optional>

#include "core/SettingData.h"
#include "core/SoundSystem.h"
#include "core/UtilTools.h"
#include "core/platform/vorn.h"
#include "core/table/Text.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "framework/Compose.h"
#include "ui/entry/ServerZone.h"

using namespace engine;
using namespace engine::action;

namespace {

constexpr std::size_t kShortestPassword = 6;
constexpr std::size_t kLongestPassword = 20;

constexpr float kFormWidth = 583;
constexpr Point kNextField{0, 82};
// The login form stacks its two boxes; the registration form leaves its boxes at the default depth.
constexpr int kAccountZ = 50;
constexpr int kPasswordZ = 51;
constexpr float kSlideOutSeconds = 0.1f;
constexpr float kSlideInSeconds = 0.2f;
constexpr float kEnterPauseSeconds = 5;
constexpr float kRegisterPauseSeconds = 3;

bool hasPasswordLength(std::string_view text) {
    return text.size() >= kShortestPassword && text.size() <= kLongestPassword;
}

std::optional<Text> firstFault(std::string_view account, std::string_view password, std::string_view confirmation) {
    if (account.empty()) return Text::AccountEmpty;
    if (password.empty() || confirmation.empty()) return Text::PasswordEmpty;
    if (!UtilTools::isvalidAccount(account)) return Text::AccountInvalid;
    if (!hasPasswordLength(password) || !hasPasswordLength(confirmation)) return Text::PasswordLength;
    if (password != confirmation) return Text::PasswordsDiffer;
    return {};
}

// A form that does not ask for the password twice passes it as its own confirmation.
bool checkValite(const EditBox& account, const EditBox& password, const EditBox& confirmation) {
    const std::optional<Text> fault = firstFault(account.text(), password.text(), confirmation.text());
    if (fault) showTip(*fault);
    return !fault;
}

Point firstField(float indent, float height, float rise) {
    return {(winSize().width - kFormWidth) / 2 + indent, winSize().height * height + rise};
}

// Puts a new, empty box in the place of the old one.
void renewField(RefPtr<EditBox>& box, Node* form, std::string name, Point at, int z = 0, float width = 0.73f) {
    discard(box);
    box = addAt(form, EditBox::create(windowPart(width, 0.06f), "n_op_0.png"), at, {.anchor = anchor::kLeft, .z = z});
    box->setName(std::move(name));
    box->setFontColor(palette::kWhite);
    box->setPlaceholderFont(kDefaultFont, kPlaceholderFontSize);
}

void makeSecret(EditBox& box) {
    box.setMaxLength(kLongestPassword);
    box.setPassword(true);
}

// From and to fractions of the window's width.
Action* slide(float seconds, float from, float to) {
    return sequence(place(windowAt(from, 0.5f)), moveTo(seconds, windowAt(to, 0.5f)));
}

}  // namespace

void userLoginUI::CareEvent() {
    showOn(GAME_EVNET_USER_LOGIN_SHOW);
    updateOn(GAME_EVNET_USER_LOGIN_UPDATA);
    hideOn(GAME_EVNET_USER_LOGIN_CLOSE);
    on(GAME_EVNET_USER_REG_SUCCESS, [this](const tGameEventData&) {
        if (auto* forms = shownView<userLoginUIView>()) forms->registerResult(true);
    });
}

void userLoginUI::OnCreate() {
    loadLayout<userLoginUIViewLoader>("UserLogin.ccbi", "userLoginUIView", BarLoaders::None);
}

void userLoginUIView::bind(Bindings& layout) {
    layout.member("mBackNode", mBackNode);
    layout.member("mLoginNode", mLoginNode);
    layout.member("mRegisterNode", mRegisterNode);
    layout.member("mRegister", mRegister);
    layout.member("mEnter", mEnter);
    layout.menu("onButtonReturn", &userLoginUIView::onButtonReturn);
    layout.menu("onButtonLogin", &userLoginUIView::onButtonLogin);
    layout.menu("onButtonRegister", &userLoginUIView::onButtonRegister);
    layout.menu("onButtonReg", &userLoginUIView::onButtonReg);
    layout.menu("onButtonRememberPwd", [] { SoundSystem::playClickEffect(GAME_CLICK_EFFECT::Select); });
}

void userLoginUIView::onDataUpdate(bool redraw) {
    if (redraw) loadLoginNode();
}

void userLoginUIView::registerResult(bool registered) {
    if (registered) vorn::loginCallBack();
}

void userLoginUIView::showForm(Node& shown, Node& hidden) {
    hidden.stopAllActions();
    hidden.setVisible(false);
    shown.setVisible(true);
    shown.setPosition(mBackNode->position());
}

void userLoginUIView::loadLoginNode() {
    showForm(*mLoginNode, *mRegisterNode);
    const Point first = firstField(185, 0.454f, 64.5f);
    renewField(mAccount, mLoginNode, "mAccount", first, kAccountZ);
    renewField(mPassword, mLoginNode, "mPassword", first + kNextField, kPasswordZ);
    makeSecret(*mPassword);
    mAccount->setText(SettingData::GetLoaclUserAccount());
    mPassword->setText(SettingData::GetLoaclUserPassword());
    mRegister->setEnabled(true);
    mEnter->setEnabled(true);
}

void userLoginUIView::loadRegisterNode() {
    showForm(*mRegisterNode, *mLoginNode);
    mRegisterNode->runAction(slide(kSlideInSeconds, 1.5f, 0.5f));
    const Point first = firstField(210, 0.629f, 104);
    renewField(mNewAccount, mRegisterNode, "mNewAccount", first);
    renewField(mNewPassword, mRegisterNode, "mNewPassword", first + kNextField);
    renewField(mConfirmation, mRegisterNode, "mConfirmation", first + kNextField * 2, 0, 0.75f);
    makeSecret(*mNewPassword);
    makeSecret(*mConfirmation);
    mNewAccount->setPlaceholder(langText(Text::AccountPlaceholder));
    mNewPassword->setPlaceholder(langText(Text::PasswordPlaceholder));
    mConfirmation->setPlaceholder(langText(Text::RepeatPasswordPlaceholder));
}

void userLoginUIView::onButtonReg() {
    mLoginNode->stopAllActions();
    mLoginNode->runAction(sequence(slide(kSlideOutSeconds, 0.5f, -0.5f), call([this] { loadRegisterNode(); })));
    SoundSystem::playClickEffect();
}

void userLoginUIView::onButtonReturn() {
    if (mRegisterNode->isVisible()) {
        onDataUpdate(true);
        // Building the login form hides the registration form and stops what moves it, so it slides out after.
        mRegisterNode->runAction(slide(kSlideOutSeconds, 0.5f, 1.5f));
        mLoginNode->runAction(slide(kSlideInSeconds, -0.5f, 0.5f));
    } else {
        pushEvent(GAME_EVNET_USER_LOGIN_CLOSE);
    }
    SoundSystem::playClickEffect();
}

void userLoginUIView::onButtonLogin() {
    SoundSystem::playClickEffect();
    if (!checkSelectedServerOpen() || !checkNotConnecting() || !checkValite(*mAccount, *mPassword, *mPassword)) return;
    vorn::checkAndEnter = true;
    vorn::checkUserAccount(mAccount->text(), mPassword->text());
    setAvailable(mEnter, false, palette::kGrey);
    scheduleOnce("enter", kEnterPauseSeconds, [this] { setAvailable(mEnter, true); });
}

void userLoginUIView::onButtonRegister() {
    SoundSystem::playClickEffect();
    if (!mNewAccount || !checkValite(*mNewAccount, *mNewPassword, *mConfirmation)) return;
    vorn::regeditDown(mNewAccount->text(), mNewPassword->text());
    mRegister->setEnabled(false);
    scheduleOnce("register", kRegisterPauseSeconds, [this] { mRegister->setEnabled(true); });
}
