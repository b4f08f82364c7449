// The escort's road: everybody's envoys under way, which the player may rob, the player's own, and the formation of the
// heroes who guard it.
#pragma once

#include "framework/UI.h"
#include "framework/dialog/ModalDialogDelegate.h"
#include "ui/activity/escort/EscortInfoPanel.h"
#include "ui/activity/escort/EscortRoad.h"
#include "ui/element/TeamBoard.h"

class EscortWoodUI final : public UI {
public:
    EscortWoodUI() : UI({.className = "EscortWoodUI", .mutexGroup = 7}) {}

    // Kept here because the view is built anew when the envoy choice closes over it.
    bool formationOpen = false;

private:
    void CareEvent() override;
    void OnCreate() override;
};

class EscortWoodUIView final : public BaseView, private ModalDialogDelegate {
public:
    void onDataUpdate(bool redraw) override;
    void onEnter() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;
    void onNodeLoaded() override;

    void updateHuSongTime();
    void showShiZheView(bool show, X_GUID owner);
    void showBuZhenView(bool show);
    void placePanel(engine::Node& panel) const;

    void onShiZheLJBtn();
    void onButtonSpeedUp();
    static void onButtonYaYun();

    engine::RefPtr<engine::SystemLabel> mLJNum;
    engine::RefPtr<engine::SystemLabel> mHSTime;
    engine::RefPtr<engine::Node> mNodePos;
    engine::RefPtr<engine::MenuItem> mButtonSpeedUp;
    engine::RefPtr<engine::MenuItem> mButtonYaYun;
    engine::RefPtr<engine::Node> mSelfTiPNode;
    engine::RefPtr<engine::Node> mNodeBuZhen;
    TeamBoard::Places mPos;
    engine::RefPtr<engine::Node> mSpriteContent;

    EscortRoad mRoad;
    EscortInfoPanel mInfo;
    TeamBoard mFormation;
};

using EscortWoodUIViewLoader = ViewLoader<EscortWoodUIView>;
