// Makes a kind of node take touches for as long as it is in the running scene.
#pragma once

#include <utility>

#include "engine/touch/TouchDispatcher.h"
#include "engine/touch/TouchHandler.h"

namespace engine {

// Lower priorities are offered a touch first.
struct TouchOrder {
    int priority = 0;
    bool swallows = true;
};

template <std::derived_from<Node> Base>
class Touchable : public Base, public TouchHandler {
public:
    template <class... Args>
    explicit Touchable(TouchOrder order, Args&&... args) : Base(std::forward<Args>(args)...), mOrder(order) {}

    bool isTouchEnabled() const { return mTouchEnabled; }
    void setTouchEnabled(bool enabled) {
        if (std::exchange(mTouchEnabled, enabled) != enabled && this->isRunning()) enrol(enabled);
    }

    void onEnter() override {
        enrol(mTouchEnabled);
        Base::onEnter();
    }
    void onExit() override {
        enrol(false);
        Base::onExit();
    }

private:
    void enrol(bool wanted) {
        if (wanted) {
            TouchDispatcher::instance().addHandler(*this, *this, mOrder.priority, mOrder.swallows);
        } else {
            TouchDispatcher::instance().removeHandler(*this);
        }
    }

    TouchOrder mOrder;
    bool mTouchEnabled = true;
};

}  // namespace engine
