/*
 * Shows three stored settings as switch pictures and flips them on a tap. SettingData holds the
 * only state: the view keeps no copy, and reads the settings again after each change. The layout's
 * members are bound first, then onNodeLoaded hides the platform's widgets, and updates with redraw
 * set fill in the pictures.
 */
#include "ui/town/SettingUI.h"

#include "core/SettingData.h"
#include "core/SoundSystem.h"
#include "core/platform/SdkHandler.h"

using namespace engine;

namespace {

void showSwitch(Sprite& sprite, std::string_view setting, std::string_view on = "setting_open.png",
                std::string_view off = "setting_close.png") {
    sprite.setPicture(SettingData::Get(setting) ? on : off);
}

void onButtonSettingPPCenter() {
    SdkHandler::onGameCenter();
    SoundSystem::playClickEffect();
}

}  // namespace

void SettingUI::CareEvent() {
    showOn(GAME_EVENT_SETTING_SHOW);
    updateOn(GAME_EVENT_SETTING_UPDATA);
}

void SettingUI::OnCreate() {
    loadLayout<SettingUIViewLoader>("Setting.ccbi", "SettingUIView");
}

void SettingUIView::bind(Bindings& layout) {
    // onNodeLoaded and onDataUpdate use these pointers without a check, so each must be bound
    // before they run. The strings are the layout's names and have to change together with it.
    layout.member("mMainStatus", mMainStatus);
    layout.member("mSettingMusic", mSettingMusic);
    layout.member("mSettingAudio", mSettingAudio);
    layout.member("mSettingReconn", mSettingReconn);
    layout.member("mSettingPP", mSettingPP);
    layout.member("mPPText", mPPText);
    layout.member("mSettingPPBtn", mSettingPPBtn);
    layout.menu("onButtonSettingMusic", [this] { toggle(SettingData::SOUND); });
    layout.menu("onButtonSettingAudio", [this] { toggle(SettingData::AUDIO); });
    layout.menu("onButtonSettingAppReConn", [this] { toggle(SettingData::BACKGROUND); });
    layout.menu("onSettingPPCenter", onButtonSettingPPCenter);
}

void SettingUIView::onNodeLoaded() {
    mSettingPP->setVisible(false);
    mPPText->setVisible(false);
    mSettingPPBtn->setVisible(false);
}

void SettingUIView::onDataUpdate(bool redraw) {
    mMainStatus->onDataUpdate(redraw);
    // The status bar above is passed every update, with the flag, while the switches and the logo
    // are refreshed only on a redraw.
    if (!redraw) return;
    showSwitches();
    showPlatform();
}

void SettingUIView::toggle(std::string_view setting) {
    // Stored before showSwitches, which reads the value back; the other way round the picture
    // would lag one tap behind.
    SettingData::Set(setting, !SettingData::Get(setting));
    showSwitches();
    SoundSystem::playClickEffect();
}

void SettingUIView::showSwitches() {
    showSwitch(*mSettingMusic, SettingData::SOUND);
    showSwitch(*mSettingAudio, SettingData::AUDIO);
    // This setting chooses between two behaviours, so it has its own pair of pictures: on shows
    // setting_back_run.png, off setting_reconnect.png.
    showSwitch(*mSettingReconn, SettingData::BACKGROUND, "setting_back_run.png", "setting_reconnect.png");
}

void SettingUIView::showPlatform() {
    std::string logo;
    mPPText->setText(SdkHandler::getLogoImageAndText(logo));
    // With no logo name, or a name without a picture, the sprite keeps the picture it has.
    if (!logo.empty() && pictureExists(logo)) mSettingPP->setPicture(logo);
}
