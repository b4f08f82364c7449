// What menu items and control buttons share: a pressed and a disabled state, and a handler. Tinting or fading a button
// tints or fades its caption too.
#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "engine/scene/Node.h"

namespace engine {

// Any callable that takes the node that was tapped, or nothing.
class TapHandler {
public:
    TapHandler() = default;
    template <std::invocable<Node*> Function>
    requires(!std::same_as<Function, TapHandler>) TapHandler(Function function) : mFunction(std::move(function)) {}
    template <std::invocable<> Function>
    TapHandler(Function function) : mFunction([call = std::move(function)](Node*) mutable { call(); }) {}

    explicit operator bool() const { return static_cast<bool>(mFunction); }
    void operator()(Node* sender) const {
        // A copy, since the handler may replace itself.
        if (const auto function = mFunction) function(sender);
    }

private:
    std::function<void(Node*)> mFunction;
};

class Button : public Node {
public:
    Button();

    void setHandler(TapHandler handler) { mHandler = std::move(handler); }
    // Runs the handler, unless the button is disabled.
    void activate();

    bool isEnabled() const { return mEnabled; }
    void setEnabled(bool enabled);
    // The pressed look.
    bool isSelected() const { return mSelected; }
    void setSelected(bool selected);

    // Whether a finger there would press the button.
    bool isHitAt(Point world) const;

protected:
    // Shows a press on a button that has no picture of its own for it.
    static constexpr Color kPressedTint{190, 190, 190};

    virtual void showState() {}

private:
    TapHandler mHandler;
    bool mEnabled = true;
    bool mSelected = false;
};

}  // namespace engine
