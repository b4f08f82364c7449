/*
 * Joins a PageStrip to a screen: the arrows come from the screen's layout, and choices arrive at
 * onIconChosen.
 */
#include "ui/element/StripView.h"

#include <utility>

#include "framework/Compose.h"

using namespace engine;

void StripView::present(Node& page) const {
    page.setPosition(mNodePos->position());
    page.setVisible(true);
}

void StripView::bindStrip(Bindings& layout) {
    layout.member("mNodePos", mNodePos);
    // Reads mNavPage at the tap, so the arrows follow a rebuilt strip; buildStrip must have run by
    // then.
    layout.menu("onButtonLeft", [this] { mNavPage->onButtonLeft(); });
    layout.menu("onButtonRight", [this] { mNavPage->onButtonRight(); });
}

void StripView::buildStrip(std::vector<std::string_view> icons) {
    discard(mNavPage);
    mNavPage = addChild(PageStrip::create(std::move(icons), [this](int icon) { onIconChosen(icon); }));
}

void StripView::showGuideOnIcon(int icon) {
    // The overlay's press goes straight to onIconChosen, as an icon's own tap does.
    showGuideOn(mNavPage->revealIcon(icon), [this, icon] { onIconChosen(icon); });
}
