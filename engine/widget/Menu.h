// A layer that presses its items: the one under the finger looks pressed, and is activated when the finger lifts.
// It stands at the origin, so an item's position is also one in the menu's parent.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/touch/Touchable.h"
#include "engine/widget/MenuItem.h"

namespace engine {

class Menu : public Touchable<Layer> {
public:
    static constexpr int kPriority = -128;

    explicit Menu(int priority = kPriority);
    static Menu* create();

    MenuItem* selectedItem() const { return mSelected; }
    // A disabled menu claims no touch, and its items keep their looks.
    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    MenuItem* itemAt(Point world) const;
    void select(MenuItem* item);

    WeakRef<MenuItem> mSelected;
    bool mEnabled = true;
};

}  // namespace engine
