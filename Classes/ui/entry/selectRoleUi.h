// Asks a player who has no role yet for its name, and has the server create it.
#pragma once

#include "engine/widget/EditBox.h"
#include "framework/UI.h"

class selectRoleUi final : public UI {
public:
    selectRoleUi() : UI({.className = "selectRoleUi"}) {}

    void onEnterClick();

private:
    void CareEvent() override;
    void OnCreate() override;
};

class selectRoleView final : public BaseView {
public:
    selectRoleView();

private:
    void addNameBox();
    void menuCloseCallback();

    engine::RefPtr<engine::EditBox> mRoleName;
};
