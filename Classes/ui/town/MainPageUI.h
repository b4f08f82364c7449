// The town: the team, which the player rearranges by dragging, six shortcuts, and the newest line of the chat.
#pragma once

#include "framework/UI.h"
#include "framework/UISystem.h"
#include "ui/element/MainStatusView.h"
#include "ui/element/TeamBoard.h"

class MainPageUI final : public UI {
public:
    // Passes a name besides the class name and takes it from UISystem, so the main page's name is
    // spelled in one place.
    MainPageUI() : UI({.className = "MainPageUI", .name = UISystem::kMainPageName}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

class MainPageUIView final : public BaseView {
public:
    void onDataUpdate(bool redraw) override;
    void updateChatMessageInfo();

private:
    void bind(engine::Bindings& layout) override;
    void onNodeLoaded() override;

    void playEntrance();
    void pointOutGuideStep();

    engine::RefPtr<MainStatusView> mMainStatus;
    engine::RefPtr<engine::Layer> mAction;
    engine::RefPtr<engine::Layer> mTopAction;
    TeamBoard::Places mPos;
    engine::RefPtr<engine::Sprite> mMsgNotice;
    engine::RefPtr<engine::Sprite> mMessage;

    // A plain member rather than a RefPtr, so it lives exactly as long as the view. Being declared
    // after mPos and the layers, it is destroyed before them.
    TeamBoard mTeam;
    engine::RefPtr<engine::SystemLabel> mChatLine;
};

using MainPageUIViewLoader = ViewLoader<MainPageUIView>;
