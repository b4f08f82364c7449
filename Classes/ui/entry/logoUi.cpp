#include "ui/entry/logoUi.h"

#include "app/Game.h"
#include "app/MainGame.h"
#include "framework/Compose.h"

namespace {

constexpr float kLogoSeconds = 1;

}  // namespace

void logoUi::CareEvent() {
    showOn(GAME_EVENT_LOGO_SHOW);
    hideOn(GAME_EVENT_LOGIN_SHOW);
    hideOn(GAME_EVENT_UPDATAUI_SHOW);
}

void logoUi::OnCreate() {
    setView(engine::make<logoView>());
}

void logoUi::OnShow() {
    if (auto* logo = shownView<logoView>()) logo->startschedule();
}

logoView::logoView() {
    addStretchedPicture(this, "logo.jpg", windowAt(0.5f, 0.5f));
}

void logoView::startschedule() {
    scheduleOnce("triggerLogin", kLogoSeconds, [this] { triggerLogin(); });
}

void logoView::triggerLogin() {
    if (Game::CheckVersion()) return pushEvent(GAME_EVENT_UPDATAUI_SHOW);
    MainGame::GetSingleton()->SetGameMainProState(MainGame::GAME_RUN_STATE::Login);
}
