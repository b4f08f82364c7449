// The root node of a screen. However it leaves the scene, its screen then counts as hidden. It also holds the tutorial
// overlay, of which a view has one at most.
#pragma once

#include <functional>

#include "data/GuideStep.h"
#include "engine/layout/Bindings.h"
#include "engine/scene/Layer.h"

class UI;
class guidelinesLayer;

class BaseView : public engine::Layer, public engine::LayoutOwner {
public:
    ~BaseView() override;

    // Redraws the view from the game state, if asked to.
    virtual void onDataUpdate(bool /*redraw*/) {}

    // Null while the layout is being loaded, and for a view that is not a screen's.
    template <class Controller = UI>
    Controller* controller() const {
        return dynamic_cast<Controller*>(mController);
    }
    void setController(UI* ui) { mController = ui; }

    void onExit() override;
    // Tells the controller and the screen system, once, that the view is gone.
    void leaveScreen();

    // The step that the tutorial wants pointed out on this screen, or None.
    GuideStep guideStep() const;
    // Lays the overlay for that step in place of any earlier one; null when there is no step. A tap on the guided spot
    // runs onPress, removes the overlay and moves the tutorial on.
    guidelinesLayer* showGuide(std::function<void()> onPress = {});
    // The same, with the guided spot on a button whose place only the view knows.
    guidelinesLayer* showGuideOn(const engine::Node& button, std::function<void()> onPress);
    void removeGuide();
    // Whether the overlay of the controller's step is up already.
    bool showsGuide() const;

private:
    UI* mController = nullptr;
    bool mLeft = false;
    engine::WeakRef<guidelinesLayer> mGuide;
};
