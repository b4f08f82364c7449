#include "ui/entry/loginUi.h"

#include "app/Game.h"
#include "core/SettingData.h"
#include "core/SoundSystem.h"
#include "core/Tables.h"
#include "core/UtilTools.h"
#include "core/platform/SdkHandler.h"
#include "core/table/Columns.h"
#include "core/table/TableId.h"
#include "core/table/Text.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "framework/Compose.h"
#include "server/Common/ClientVersion.h"
#include "ui/entry/ServerZone.h"

using namespace engine;
using namespace engine::action;

namespace {

constexpr float kEnterPauseSeconds = 8;
constexpr int kMostLightningFrames = 50;

// It strikes once, rests, strikes twice and rests again.
struct Lightning {
    Point at;
    float scale;
    float rotation;
    Opacity opacity;
    float frameTime;
    float firstRest;
    float secondRest;
};

constexpr Lightning kLightnings[] = {
    {{0.545f, 0.86f}, 0.5f, 31, 200, 0.1f, 1, 2.5f},
    {{0.32f, 0.81f}, 0.7f, -5, 210, 0.14f, 1.6f, 1.1f},
};

void addLightning(Node* view) {
    if (!SpriteFrameCache::addSheet("lightningEffect.plist", "lightningEffect.png")) return;
    const SpriteFrames frames = SpriteFrameCache::series(
        kMostLightningFrames, [](int index) { return formatText("%s_%05d.png", "lightningEffect", index); });
    if (frames.empty()) return;

    for (const Lightning& lightning : kLightnings) {
        Sprite* flash = addAt(view, Sprite::create(frames.front()), windowAt(lightning.at.x, lightning.at.y),
                              {.scale = lightning.scale});
        flash->setRotation(lightning.rotation);
        flash->setOpacity(lightning.opacity);
        const auto strike = [&] { return animate(frames, lightning.frameTime); };
        flash->runAction(
            forever(sequence(strike(), delay(lightning.firstRest), repeat(strike(), 2), delay(lightning.secondRest))));
    }
}

}  // namespace

void loginUi::CareEvent() {
    // The logo and the resource check both ask for this screen. Building it a second time would lose a touch.
    on(GAME_EVENT_LOGIN_SHOW, [this](const tGameEventData&) {
        if (!isShown()) Show(true);
    });
    hideOn(GAME_EVENT_LOGIN_CLOSE);
}

void loginUi::OnCreate() {
    setView(make<loginView>());
}

void loginUi::onEnterClick() {
    if (!checkNotConnecting()) return;
    logInfo("logging in");
    SdkHandler::loginPressDown();
}

loginView::loginView() {
    addStretchedPicture(this, "login.png", windowAt(0.5f, 0.5f));
    addText(this, concat("version : ", kClientVersion), windowAt(0.15f, 0.96f), {.color = palette::kYellow});

    mMenu = addChild(Menu::create());
    mEnter = addButton(mMenu, "loginenterhover.png", windowAt(0.5f, 0.104f), [this] { menuCloseCallback(); });
    mChoice = addButton(mMenu, "tipdlg.png", windowAt(0.5f, 0.2083f), [this] { menuSelServerCallback(); });
    mServerLabel = addText(this, "", mChoice->position());
    selectServer(Game::getValidMaxServerID(Game::sm_SelectServer));

    mChooser = addChild(make<ServerChooser>([this](int serverId) { menuComfireCallback(serverId); }));
    setChooserOpen(false);
    showStartAction();
    addLightning(this);
}

void loginView::selectServer(int serverId) {
    const Row server = findRow(TableId::SelectServer, serverId);
    if (!server) return mServerLabel->setText(langText(Text::NoServers));

    Game::sm_SelectServer = serverId;
    SettingData::SetStr(SettingData::SELECTSERVER, std::to_string(serverId));
    const SERVER_ZONE_STATE state = stateOfServer(server);
    mServerLabel->setText(concat(serverNumber(server), " ", server.text(SelectServer::Name), " [",
                                 getServerState(state), "]  ", langText(Text::ChangeServer)));
    mServerLabel->setColor(getServerStateColor(state));
}

void loginView::menuCloseCallback() {
    if (!checkSelectedServerOpen()) return;
    controller<loginUi>()->onEnterClick();
    SoundSystem::playClickEffect();
    endStartAction();
    mEnter->setEnabled(false);
    scheduleOnce("EnableEnter", kEnterPauseSeconds, [this] { EnableEnter(); });
}

void loginView::EnableEnter() {
    showStartAction();
    mEnter->setEnabled(true);
}

void loginView::showStartAction() {
    mEnter->setVisible(true);
    mEnter->runAction(pulse(0.5f));
}

void loginView::endStartAction() {
    mEnter->stopAllActions();
    mEnter->setVisible(false);
}

void loginView::menuSelServerCallback() {
    // Only a choice closes the chooser, so it must have one to offer.
    if (!rowsOf(TableId::SelectServer).empty()) {
        setChooserOpen(true);
        mChooser->loadAllServerZone();
    }
    SoundSystem::playClickEffect();
}

void loginView::menuComfireCallback(int serverId) {
    setChooserOpen(false);
    selectServer(serverId);
    SoundSystem::playClickEffect();
}

// The enter button stays in sight under the chooser, but only a choice of server is taken while it is open.
void loginView::setChooserOpen(bool open) {
    mChooser->setVisible(open);
    mMenu->setEnabled(!open);
    mChoice->setVisible(!open);
    mServerLabel->setVisible(!open);
}
