// The view of a screen with several pages, of which a strip of icons at its head chooses one: the activities hub and
// the hero base.
#pragma once

#include <string_view>
#include <vector>

#include "framework/BaseView.h"
#include "ui/element/PageStrip.h"

class StripView : public BaseView {
public:
    // Makes a page's node visible, at the place where pages are shown.
    void present(engine::Node& page) const;

protected:
    // The place of the pages, and the strip's arrows.
    void bindStrip(engine::Bindings& layout);
    // In place of any earlier one.
    void buildStrip(std::vector<std::string_view> icons);
    PageStrip& strip() const { return *mNavPage; }
    // Lays the tutorial's overlay on an icon, which is first brought into view.
    void showGuideOnIcon(int icon);

private:
    virtual void onIconChosen(int icon) = 0;

    engine::RefPtr<engine::Node> mNodePos;
    engine::RefPtr<PageStrip> mNavPage;
};
