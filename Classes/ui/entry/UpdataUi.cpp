#include "ui/entry/UpdataUi.h"

#include "app/Game.h"
#include "app/MainGame.h"
#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "framework/Compose.h"

using namespace engine;

namespace {

constexpr float kPollSeconds = 1;
constexpr int kMostFailures = 10;
constexpr int kComplete = 100;
constexpr int kDialogZ = 1'000;

ResourceCheck& resources() {
    return *ResourceCheck::GetSingleton();
}

}  // namespace

void UpdataUi::CareEvent() {
    showOn(GAME_EVENT_UPDATAUI_SHOW);
    hideOn(GAME_EVENT_LOGIN_SHOW);
}

void UpdataUi::OnCreate() {
    setView(make<UpdataView>());
}

UpdataView::UpdataView() {
    addStretchedPicture(this, "logo.jpg", windowAt(0.5f, 0.5f));
    addPicture(this, "n_login_upg_tip.png", windowAt(0.5f, 0.19f));
    const Sprite* frame = addPicture(this, "n_login_upg_bg.png", windowAt(0.5f, 0.13f));

    mBar = addAt(this, ProgressView::createProgress("n_login_upg_prog.png"),
                 frame->position() - Point{frame->width() / 2, 0}, {.anchor = anchor::kLeft, .z = 1});
    mBar->setContentSize({winSize().width - 40, 20});
    mBar->setProgressValue(0);
    mPercentage = addText(this, "", frame->position(), {.z = 2});

    startPolling();
    if (resources().error() == ResourceCheck::Error::None) {
        Game::CheckUpData();
    } else {
        handleError(resources().error());
    }
}

void UpdataView::startPolling() {
    schedule("updateRES", kPollSeconds, [this] { updateRES(); });
}

void UpdataView::updateRES() {
    const int progress = resources().getProgress();
    mBar->setProgressValue(static_cast<float>(progress));
    mPercentage->setText(concat(progress, "%"));
    handleError(resources().error());
    if (progress < kComplete) return;

    logInfo("the resource package is downloaded");
    if (!resources().isApplied()) return;
    logInfo("the resource package is applied");
    MainGame::GetSingleton()->SetGameMainProState(MainGame::GAME_RUN_STATE::Login);
    unscheduleAll();
}

void UpdataView::handleError(ResourceCheck::Error error) {
    if (error == ResourceCheck::Error::Network) countFailure(Failure::Network);
    if (error == ResourceCheck::Error::Uncompress) countFailure(Failure::Unpack);
}

void UpdataView::countFailure(Failure failure) {
    const int count = ++countOf(failure);
    if (count < kMostFailures) return retry(failure);
    if (mDialog) return;

    unscheduleAll();
    const Text reason = failure == Failure::Network ? Text::UpdateNetworkError : Text::UpdateUnpackError;
    mDialog = addChild(ModalDialogView::createDialog(concat(langText(reason), " ", count), this, DialogModel::Ok),
                       kDialogZ, failure);
}

void UpdataView::retry(Failure failure) {
    unscheduleAll();
    if (failure == Failure::Unpack || Game::CheckVersion()) Game::CheckUpData();
    startPolling();
}

int& UpdataView::countOf(Failure failure) {
    return failure == Failure::Network ? mNetworkErrors : mUnpackErrors;
}

void UpdataView::dialogDidClick(int, ModalDialogView* dialog) {
    const Failure failure{dialog->tag()};
    countOf(failure) = 0;
    retry(failure);
    discard(mDialog);
}
