// The tavern, where the day's three meals are served, each once and within its hours.
#pragma once

#include <array>

#include "engine/draw/Sprite.h"
#include "engine/widget/MenuItem.h"
#include "ui/activity/hub/ActivityPage.h"

class HuoDong;

class MealsPage final : public ActivityPage {
public:
    using ActivityPage::ActivityPage;

    void bind(engine::Bindings& layout) override;
    void show() override;
    void hide() override { mNodePosCheese->setVisible(false); }

private:
    // One place at the table.
    struct Setting {
        engine::RefPtr<engine::Sprite> statePicture;
        engine::RefPtr<engine::Node> closedMark;
        engine::RefPtr<engine::Sprite> openMark;
        engine::RefPtr<engine::MenuItem> button;
        bool served = false;

        void show(const HuoDong& meal);
        void serve(bool serving);
    };

    void onButtonCheese(const engine::Node* sender);
    void eat(const HuoDong& meal);

    engine::RefPtr<engine::Node> mNodePosCheese;
    std::array<Setting, 3> mSettings;
};
