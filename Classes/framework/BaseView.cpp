/*
 * Ties a screen's root node to its controller, so that the end of the node releases the
 * controller's view. Exit and destruction share one path, which a flag lets through once. The
 * guide overlay is held weakly, since it belongs to the scene as a child.
 */
#include "framework/BaseView.h"

#include "framework/UI.h"
#include "framework/UISystem.h"
#include "framework/guide/guidelinesLayer.h"

// A scene that is replaced before it took the stage drops its views without an exit.
BaseView::~BaseView() {
    leaveScreen();
}

void BaseView::onExit() {
    leaveScreen();
    Layer::onExit();
}

void BaseView::leaveScreen() {
    // UI::Release relies on the null check: it clears the controller first, so the view does not
    // call back into it.
    if (!mController || std::exchange(mLeft, true)) return;
    mController->ReleaseUI();
    UISystem::GetSingleton()->CleanShowList(mController);
}

GuideStep BaseView::guideStep() const {
    return mController ? mController->guideStep() : GuideStep::None;
}

guidelinesLayer* BaseView::showGuide(std::function<void()> onPress) {
    removeGuide();
    mGuide = addChild(guidelinesLayer::createLayer(guideStep(), this, std::move(onPress)), guidelinesLayer::kZOrder);
    return mGuide;
}

guidelinesLayer* BaseView::showGuideOn(const engine::Node& button, std::function<void()> onPress) {
    guidelinesLayer* guide = showGuide(std::move(onPress));
    if (guide) guide->setGuidePos(button.worldBox().center());
    return guide;
}

bool BaseView::showsGuide() const {
    // An overlay left from an earlier step does not count.
    return mGuide && mGuide->step() == guideStep();
}

void BaseView::removeGuide() {
    if (mGuide) mGuide->removeFromParent();
    mGuide.reset();
}
