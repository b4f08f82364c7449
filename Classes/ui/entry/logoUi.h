// The first screen of every start: it shows the logo for a second, then checks whether the resources are current.
#pragma once

#include "framework/UI.h"

class logoUi final : public UI {
public:
    logoUi() : UI({.className = "logoUi"}) {}

    void OnShow() override;

private:
    void CareEvent() override;
    void OnCreate() override;
};

class logoView final : public BaseView {
public:
    logoView();

    void startschedule();

private:
    void triggerLogin();
};
