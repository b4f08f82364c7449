// The bar at the head of the town screens: the player's name, level, experience, money and action points, and the
// icons for achievements and mail, which blink when something waits there.
#pragma once

#include "engine/draw/BitmapLabel.h"
#include "engine/draw/NineSliceSprite.h"
#include "engine/layout/Bindings.h"
#include "engine/scene/Layer.h"
#include "engine/widget/MenuItem.h"
#include "framework/ViewLoader.h"

class MainStatusView final : public engine::Layer, public engine::LayoutOwner {
public:
    // A view that embeds the bar passes its own updates on to it first.
    void onDataUpdate(bool redraw);
    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;

    static void onButtonUserInfo();
    void onChart();
    void onButtonAchieveShow();

    void UpdateActivity();
    void showCountdown();
    void showAchievementIcon();
    void showMailIcon();
    engine::Sprite* addBlink(std::string_view picture, const engine::Node& icon);

    engine::RefPtr<engine::SystemLabel> mTitle;
    engine::RefPtr<engine::BitmapLabel> mLevel;
    engine::RefPtr<engine::BitmapLabel> mCoinNum;
    engine::RefPtr<engine::BitmapLabel> mGemNum;
    engine::RefPtr<engine::BitmapLabel> mWoodNum;
    engine::RefPtr<engine::NineSliceSprite> mProcessBar1;
    engine::RefPtr<engine::BitmapLabel> mProcessExpText;
    engine::RefPtr<engine::NineSliceSprite> mProcessBar2;
    engine::RefPtr<engine::BitmapLabel> mProcessText;
    engine::RefPtr<engine::BitmapLabel> mtime;
    engine::RefPtr<engine::MenuItem> mAchieveIcon;
    engine::RefPtr<engine::MenuItem> mMessageIcon;
    engine::RefPtr<engine::Sprite> mAchieveBlink;
    engine::RefPtr<engine::Sprite> mMailBlink;
};

using MainStatusViewLoader = ViewLoader<MainStatusView>;
