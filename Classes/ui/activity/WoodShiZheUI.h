// The choice of an envoy before an escort sets out. The server says which of the five is on offer; the player may pay
// to look for a better one, or to call the best.
#pragma once

#include <array>

#include "framework/UI.h"
#include "framework/dialog/ModalDialogDelegate.h"
#include "ui/activity/escort/EnvoyCard.h"

class WoodShiZheUI final : public UI {
public:
    WoodShiZheUI() : UI({.className = "WoodShiZheUI", .mutexGroup = 6}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

class WoodShiZheUIView final : public BaseView, private ModalDialogDelegate {
public:
    void onDataUpdate(bool redraw) override;

private:
    void bind(engine::Bindings& layout) override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;
    void onNodeLoaded() override;

    void buildStrip();
    void freshShiZhe(int id);
    void showShiZheView(int id, bool show);
    void freshShizhe(bool jump);
    static void onButtonStartYaYun();

    engine::RefPtr<engine::Node> mNodePos;
    engine::RefPtr<engine::SystemLabel> mWoodAward;
    engine::RefPtr<engine::SystemLabel> mExpAward;
    engine::RefPtr<engine::SystemLabel> mHuSongTime;
    std::array<engine::RefPtr<engine::Sprite>, kTopEnvoy> mShiZheSprite;

    engine::RefPtr<engine::Node> mNodeshiZheXinxi;
    EnvoyCard mCard;
    engine::RefPtr<engine::SystemLabel> mShiZheLevel;
    engine::RefPtr<engine::SystemLabel> mShiZheTime;
    engine::RefPtr<engine::SystemLabel> mShiZheJiangLi;

    std::array<engine::RefPtr<engine::Node>, kTopEnvoy> mEnvoyButtons;
};

using WoodShiZheUIViewLoader = ViewLoader<WoodShiZheUIView>;
