// The wood raid page: the player's own wood, a wood to rob or one to take revenge on, and the buttons of all three.
#pragma once

#include "framework/dialog/ModalDialogDelegate.h"
#include "ui/base/HeroBaseActivityUIViewHandle.h"
#include "ui/base/OwnWoodPanel.h"
#include "ui/base/TargetWoodPanel.h"

class HeroWoodPVPUIViewHandle final : public HeroBaseActivityUIViewHandle, private ModalDialogDelegate {
public:
    using HeroBaseActivityUIViewHandle::HeroBaseActivityUIViewHandle;

    void bind(engine::Bindings& layout) override;
    void SetLayerDisable() override;
    void HeroPVPDataUpdate();
    // Every second, whichever page is shown.
    void updateWoodLevelUpTime() { mOwn.updateCountdowns(); }

    // The buttons that the tutorial presses too.
    void onButtonGotoRob();
    static void onButtonRob();
    void onButtonChangeHero() const;

private:
    void onButtonRematch();
    void onButtonRevenge();
    void onButtonWoodUpgrade();

    // The request is sent on OK, if the player then has the coins that it costs.
    void confirm(std::string_view question, WoodRequest request);
    void confirmIfProtected(std::string_view question, WoodRequest request);
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    OwnWoodPanel mOwn;
    TargetWoodPanel mRob;
    TargetWoodPanel mRevenge;
    WoodValue mRobNumber;
    engine::RefPtr<engine::Sprite> mButtonRemachLabel;
    bool mPageActive = false;
};
