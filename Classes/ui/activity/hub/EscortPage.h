// The hub's page for the escort: its hours, what is left of the day's tries, the heroes who may take part, and the way
// to the road.
#pragma once

#include <array>
#include <string>

#include "core/table/Row.h"
#include "data/activity/QuJingData.h"
#include "engine/draw/Sprite.h"
#include "engine/widget/MenuItem.h"
#include "ui/activity/hub/ActivityPage.h"

class EscortPage final : public ActivityPage {
public:
    using ActivityPage::ActivityPage;

    // The periods of an envoy's row, as in "09:30-11:30,19:00-21:00".
    static std::string openingTimes(Row envoy);

    void bind(engine::Bindings& layout) override;
    void show() override;
    void hide() override { mNodePosQuJing->setVisible(false); }

private:
    using HeroSlots = std::array<engine::RefPtr<engine::Sprite>, QuJingData::kWantedHeroCount>;

    void updateQujingTextData();
    void clearPage();
    void showWantedHero(std::size_t slot, int heroId);
    void showReadiness();
    static void onButtonYaYun();

    engine::RefPtr<engine::Node> mNodePosQuJing;
    HeroSlots mHero;
    engine::RefPtr<engine::SystemLabel> mLJTime;
    engine::RefPtr<engine::SystemLabel> mHSNum;
    engine::RefPtr<engine::SystemLabel> mHSTip;
    engine::RefPtr<engine::SystemLabel> mYaYunTime1;
    engine::RefPtr<engine::SystemLabel> mYaYunTime2;
    engine::RefPtr<engine::SystemLabel> mYaYunTime3;
    engine::RefPtr<engine::MenuItem> mYaYunBtn;

    HeroSlots mEscortHeroIcons;
};
