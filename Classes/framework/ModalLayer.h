// A layer that claims every touch ahead of all menus and passes it to its own menu alone.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/touch/Touchable.h"
#include "engine/widget/Menu.h"

class ModalLayer : public engine::Touchable<engine::Layer> {
public:
    static constexpr int kPriority = engine::Menu::kPriority - 1;

    ModalLayer() : Touchable({.priority = kPriority}) {}

    engine::Menu* menu() const { return mMenu; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    // A button that is held when the touch is cancelled counts as pressed.
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }
    void onTouchLost(const engine::Touch& touch) override;
    bool onWheel(engine::Point, float) override { return true; }

protected:
    void addMenu(engine::Menu* menu) { mMenu = addChild(menu); }
    // Something else of the layer's own that may have the touches which the menu refuses.
    virtual engine::TouchHandler* secondHandler() const { return nullptr; }

private:
    enum class Tracking { Nothing, Menu, Second };

    engine::TouchHandler* tracked() const;

    engine::RefPtr<engine::Menu> mMenu;
    Tracking mTracking = Tracking::Nothing;
};
