// The activities hub: a strip of icons, and below it the page of one daily activity. The controller remembers the page,
// so the player comes back to it after a fight.
#pragma once

#include <map>
#include <memory>

#include "data/activity/BloodData.h"
#include "data/activity/HuoDong.h"
#include "engine/draw/Sprite.h"
#include "framework/UI.h"
#include "ui/activity/hub/ActivityPage.h"
#include "ui/activity/hub/OfferingFlame.h"
#include "ui/element/StripView.h"

enum class ShakeStep { Introduction, Shaking, Waiting, Goddess };

class cheeseActivityUI final : public UI {
public:
    cheeseActivityUI() : UI({.className = "cheeseActivityUI", .name = "cheeseActivity"}) {}

    EM_HUODONG_TYPE pageIndex = EM_HUODONG_TYPE::Cheese;
    BloodPage bloodBattleState = BloodPage::Enter;
    ShakeStep shakeState = ShakeStep::Introduction;

private:
    void CareEvent() override;
    void OnCreate() override;

    void onShowEvent(const tGameEventData& event);
    void onUpdateEvent(const tGameEventData& event);
    void turnToBloodBattle(const tGameEventData& event, BloodPage otherwise);
    void turnToShake(const tGameEventData& event, ShakeStep otherwise);
};

class cheeseActivityUIView final : public StripView {
public:
    cheeseActivityUIView();

    void onDataUpdate(bool redraw) override;
    void onEnter() override;
    void onExit() override;

    // Null only for a view that has outlived its screen.
    cheeseActivityUI* screen() const { return controller<cheeseActivityUI>(); }
    OfferingFlame& flame() { return mFlame; }

private:
    void bind(engine::Bindings& layout) override;
    void onIconChosen(int icon) override { itemInfoCallBack(EM_HUODONG_TYPE{icon}); }

    void createNavItem();
    void itemInfoCallBack(EM_HUODONG_TYPE kind);
    void updateActivityData(EM_HUODONG_TYPE kind);
    void DisableAllLayer();
    void updateFreshTime();
    void pointOutGuideStep();

    engine::RefPtr<engine::Sprite> mYellowBackGround;

    std::map<EM_HUODONG_TYPE, std::unique_ptr<ActivityPage>> mPages;
    OfferingFlame mFlame;
};

using cheeseActivityUIViewLoader = ViewLoader<cheeseActivityUIView>;
