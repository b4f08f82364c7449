// The altars on a screen of their own, where one can be chosen and its gifts read. Offerings are made in the hub.
#pragma once

#include "framework/UI.h"

class AltarUI final : public UI {
public:
    AltarUI() : UI({.className = "AltarUI", .mutexGroup = 2}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

class AltarUIView final : public BaseView {
public:
    void onDataUpdate(bool redraw) override;

private:
    void bind(engine::Bindings& layout) override;

    engine::RefPtr<engine::SystemLabel> mDropText;
};

using AltarUIViewLoader = ViewLoader<AltarUIView>;
