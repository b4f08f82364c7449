// The training ground, which sells bear points in three tiers, a few times a day.
#pragma once

#include <array>

#include "ui/activity/hub/ActivityPage.h"

class BearPointPage final : public ActivityPage {
public:
    using ActivityPage::ActivityPage;

    void bind(engine::Bindings& layout) override;
    void show() override;
    void hide() override { mNodePosBear->setVisible(false); }
    void dialogDidClick(int button, ModalDialogView* dialog) override;

private:
    // By tier, which counts from 1.
    template <class T>
    using Tiers = std::array<engine::RefPtr<T>, 3>;

    void updateBearTextData();
    void endPurchaseEffect();
    void onButtonBearStart(const engine::Node* sender);
    void buy(int tier);
    void ShowAltaringEffect(int tier);

    engine::RefPtr<engine::Node> mNodePosBear;
    engine::RefPtr<engine::SystemLabel> mBearNum;
    engine::RefPtr<engine::SystemLabel> mBearValue;
    Tiers<engine::SystemLabel> mCost;
    Tiers<engine::SystemLabel> mBearInfo;
    Tiers<engine::Node> mButton;
    Tiers<engine::Node> mBearSprite;
};
