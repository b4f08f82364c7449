// The icons at the head of a screen with several pages, four in view at a time. The bar behind it and its two arrows
// are the layout PageStrip.ccbi.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "framework/widget/ScrollViewPage.h"

class PageStrip final : public ScrollViewPage, private ScrollViewPageDelegate {
public:
    // Gets the index of the icon that was tapped.
    using Choice = std::function<void(int)>;

    PageStrip(std::vector<std::string_view> icons, Choice onChoose);
    // It is in its place already; the view only has to add it.
    static PageStrip* create(std::vector<std::string_view> icons, Choice onChoose);

    void scrollToIcon(int index);
    // Brings the icon into view at once, for the tutorial to point at.
    const Node& revealIcon(int index);

    // What the arrows do.
    void onButtonLeft();
    void onButtonRight();

private:
    void scrollViewInitPage(Node& page, int index) override;

    std::vector<std::string_view> mPictures;
    Choice mOnChoose;
    std::vector<engine::RefPtr<Node>> mIcons;
};
