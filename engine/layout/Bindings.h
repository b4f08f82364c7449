// How the root of a layout names the nodes that it wants as members and the handlers that its buttons may call.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/draw/SystemLabel.h"
#include "engine/scene/Node.h"
#include "engine/widget/Button.h"

namespace engine {

class Bindings;

// Implemented by a node that is the root of a layout.
class LayoutOwner {
public:
    virtual ~LayoutOwner() = default;

    virtual void bind(Bindings& /*layout*/) {}
    // Runs once, after every member is bound.
    virtual void onNodeLoaded() {}
};

class Bindings {
public:
    enum class Selector { Menu, Control };
    using NamedNodes = std::map<std::string, Node*, std::less<>>;

    Bindings(Node& owner, NamedNodes nodes) : mOwner(owner), mNodes(std::move(nodes)) {}

    // A member is never left null. When the layout lacks the node, or has one of another kind, that is reported and
    // the member gets a stand-in that is not on screen.
    template <std::derived_from<Node> T>
    void member(std::string_view name, RefPtr<T>& target) {
        target = dynamic_cast<T*>(find(name));
        if (target) return;
        target = make<std::conditional_t<std::is_same_v<T, Label>, SystemLabel, T>>();
        adoptStandIn(name, *target);
    }

    // Numbered members: "mPos" gives mPos1, mPos2 and so on.
    template <class T, std::size_t Count>
    void members(std::string_view prefix, std::array<RefPtr<T>, Count>& targets, std::size_t first = 1) {
        for (std::size_t i = 0; i < Count; ++i) member(concat(prefix, first + i), targets[i]);
    }

    // The handler of a menu item, or of a control button: a method of the owner or any callable, which may take the
    // node that was tapped.
    template <class Handler>
    void menu(std::string_view name, Handler handler) {
        mHandlers[{Selector::Menu, std::string(name)}] = toHandler(std::move(handler));
    }
    template <class Handler>
    void control(std::string_view name, Handler handler) {
        mHandlers[{Selector::Control, std::string(name)}] = toHandler(std::move(handler));
    }

    // Empty, and reported, when the owner has not named it.
    TapHandler handlerFor(Selector kind, const std::string& name) const;

private:
    template <class Owner, class... Sender>
    TapHandler toHandler(void (Owner::*method)(Sender...)) const {
        return [owner = &dynamic_cast<Owner&>(mOwner), method](Sender... sender) { (owner->*method)(sender...); };
    }
    static TapHandler toHandler(TapHandler handler) { return handler; }

    Node* find(std::string_view name) const;
    void adoptStandIn(std::string_view name, Node& standIn);

    Node& mOwner;
    NamedNodes mNodes;
    std::map<std::pair<Selector, std::string>, TapHandler> mHandlers;
};

}  // namespace engine
