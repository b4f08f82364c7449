#include "engine/layout/Bindings.h"

namespace engine {

TapHandler Bindings::handlerFor(Selector kind, const std::string& name) const {
    if (const auto found = mHandlers.find({kind, name}); found != mHandlers.end()) return found->second;
    reportMissing(Asset::Binding, concat(name, kind == Selector::Menu ? " (menu" : " (control", " selector)"));
    return {};
}

Node* Bindings::find(std::string_view name) const {
    const auto found = mNodes.find(name);
    return found == mNodes.end() ? nullptr : found->second;
}

void Bindings::adoptStandIn(std::string_view name, Node& standIn) {
    reportMissing(Asset::Binding, name);

    // Views add things beside their members, so a stand-in needs a parent too.
    Node* unseen = mOwner.addChild(Node::create());
    unseen->setVisible(false);
    unseen->addChild(&standIn);

    if (auto* owner = dynamic_cast<LayoutOwner*>(&standIn)) {
        Bindings nothing(standIn, {});
        owner->bind(nothing);
    }
}

}  // namespace engine
