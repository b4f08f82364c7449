// Asks for an account when none is saved: a login form and a registration form that slide in and out.
#pragma once

#include "engine/widget/EditBox.h"
#include "engine/widget/MenuItem.h"
#include "framework/UI.h"

class userLoginUI final : public UI {
public:
    userLoginUI() : UI({.className = "userLoginUI", .mutexGroup = 2}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

class userLoginUIView final : public BaseView {
public:
    void onDataUpdate(bool redraw) override;
    void registerResult(bool registered);

private:
    void bind(engine::Bindings& layout) override;

    void loadLoginNode();
    void loadRegisterNode();
    void showForm(engine::Node& shown, engine::Node& hidden);

    void onButtonReg();
    void onButtonReturn();
    void onButtonLogin();
    void onButtonRegister();

    engine::RefPtr<engine::Node> mBackNode;
    engine::RefPtr<engine::Node> mLoginNode;
    engine::RefPtr<engine::Node> mRegisterNode;
    engine::RefPtr<engine::MenuItem> mRegister;
    engine::RefPtr<engine::MenuItem> mEnter;

    engine::RefPtr<engine::EditBox> mAccount;
    engine::RefPtr<engine::EditBox> mPassword;
    engine::RefPtr<engine::EditBox> mNewAccount;
    engine::RefPtr<engine::EditBox> mNewPassword;
    engine::RefPtr<engine::EditBox> mConfirmation;
};

using userLoginUIViewLoader = ViewLoader<userLoginUIView>;
