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

    void onEnter() override {
        TouchDispatcher::instance().addHandler(*this, *this, mOrder.priority, mOrder.swallows);
        Base::onEnter();
    }
    void onExit() override {
        TouchDispatcher::instance().removeHandler(*this);
        Base::onExit();
    }

private:
    TouchOrder mOrder;
};

}  // namespace engine
