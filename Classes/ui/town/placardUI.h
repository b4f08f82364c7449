// The notice board that opens over the main page after login, with the pictures of Placard.tab.
#pragma once

#include "framework/UI.h"

class placardUI final : public UI {
public:
    placardUI() : UI({.className = "placardUI", .mutexGroup = 9}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

class placardUIView final : public BaseView {
public:
    placardUIView();

private:
    void addBoard();
    void addEntries();
    void closeInfoCallBack();
    static void closeCallFunc();

    engine::RefPtr<engine::Layer> mContent;
};
