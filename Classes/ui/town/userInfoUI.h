// The player's own sheet: level, wealth, rank and energy, with the ways to buy energy, redeem a gift code and reach the
// settings.
#pragma once

#include "framework/UI.h"
#include "framework/dialog/ModalDialogDelegate.h"

class userInfoUI final : public UI {
public:
    userInfoUI() : UI({.className = "userInfoUI", .mutexGroup = 2}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

class userInfoUIView final : public BaseView, private ModalDialogDelegate {
public:
    void onDataUpdate(bool redraw) override;

    // The server has refused a purchase of action points for want of coins.
    void buyAction();
    void rankLevelUpdata();

private:
    void bind(engine::Bindings& layout) override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    void onButtonPur();
    void onButtonGift();

    engine::RefPtr<engine::SystemLabel> mUserName;
    engine::RefPtr<engine::SystemLabel> mUserLvl;
    engine::RefPtr<engine::SystemLabel> mUserExp;
    engine::RefPtr<engine::SystemLabel> mUserHero;
    engine::RefPtr<engine::SystemLabel> mUserGem;
    engine::RefPtr<engine::SystemLabel> mUserCoin;
    engine::RefPtr<engine::SystemLabel> mUserWood;
    engine::RefPtr<engine::SystemLabel> mUserRank;
    engine::RefPtr<engine::SystemLabel> mUserAct;
};

using userInfoUIViewLoader = ViewLoader<userInfoUIView>;
