// The goddess's shrine, in four steps: the invitation, the call, the wait, and the goddess herself. The step is kept by
// the hub's controller.
#pragma once

#include "ui/activity/hub/ActivityPage.h"
#include "ui/activity/hub/GoddessPanel.h"

enum class ShakeStep;

class ShakePage final : public ActivityPage {
public:
    using ActivityPage::ActivityPage;

    void bind(engine::Bindings& layout) override;
    void show() override;
    void hide() override { mNodePosShake->setVisible(false); }
    void update() override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

private:
    void updateShakeData();
    void showStep(ShakeStep step);
    void updateShakeLayer();
    void updateWaitLayer();

    void onButtonGotoShake();
    void onButtonGoddess2();
    static void onButtonShare();

    engine::RefPtr<engine::Node> mNodePosShake;
    engine::RefPtr<engine::Sprite> mShakeTitle;
    engine::RefPtr<engine::Node> mShakeIntroduce;
    engine::RefPtr<engine::Sprite> mShakeSprite;
    engine::RefPtr<engine::BitmapLabel> mShakeTime;
    engine::RefPtr<engine::BitmapLabel> mShakeCount;
    engine::RefPtr<engine::Node> mShakePopu;
    engine::RefPtr<engine::SystemLabel> mShakeMidLabel;
    GoddessPanel mGoddess;
};
