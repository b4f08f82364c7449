#include "engine/widget/Button.h"

namespace engine {

Button::Button() {
    setAnchorPoint(anchor::kCenter);
    setCascading(true);
}

void Button::activate() {
    const RefPtr<Button> keepAlive = this;
    if (mEnabled) mHandler(this);
}

void Button::setEnabled(bool enabled) {
    mEnabled = enabled;
    showState();
}

void Button::setSelected(bool selected) {
    mSelected = selected;
    showState();
}

bool Button::isHitAt(Point world) const {
    return mEnabled && isVisibleTransfer() && containsWorldPoint(world) && !isClippedAt(world);
}

}  // namespace engine
