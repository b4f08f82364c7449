// The title screen: the selected game server, a way to choose another, and the button that logs in.
#pragma once

#include "engine/draw/SystemLabel.h"
#include "engine/widget/Menu.h"
#include "framework/UI.h"
#include "ui/entry/ServerChooser.h"

class loginUi final : public UI {
public:
    loginUi() : UI({.className = "loginUi"}) {}

    void onEnterClick();

private:
    void CareEvent() override;
    void OnCreate() override;
};

class loginView final : public BaseView {
public:
    loginView();

private:
    void menuCloseCallback();
    void menuSelServerCallback();
    void menuComfireCallback(int serverId);

    void selectServer(int serverId);
    void setChooserOpen(bool open);
    void showStartAction();
    void endStartAction();
    void EnableEnter();

    engine::RefPtr<engine::Menu> mMenu;
    engine::RefPtr<engine::MenuItem> mEnter;
    engine::RefPtr<engine::MenuItem> mChoice;
    engine::RefPtr<engine::SystemLabel> mServerLabel;
    engine::RefPtr<ServerChooser> mChooser;
};
