/*
 * Lays chat lines out as bubbles in a scroll view, building from the foot up. The constructor
 * takes the lines oldest first and builds a first stretch. Scrolling then calls buildNearLines
 * again, which takes lines off the back of mUnbuilt and gives them to addLine. mTop carries the
 * height reached from one call to the next, so bubbles already built keep their places.
 */
#include "ui/social/ChatList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/DataPool.h"
#include "data/object/PlayerData.h"
#include "engine/draw/NineSliceSprite.h"
#include "framework/Compose.h"

using namespace engine;

namespace {

constexpr float kFontSize = 30;
constexpr float kNameGap = 10;
constexpr float kBubbleGap = 30;
constexpr float kShortText = 70;
constexpr float kShortBubble = 90;
constexpr float kBubblePadding = 25;
constexpr float kFootMargin = 5;

// How a line lies on its side of the list. The places are fractions of the window's width.
struct Side {
    Point anchor;
    float text;
    float name;
    std::string_view bubble;
    Insets insets;
    Point bubbleOffset;
};
constexpr Side kOwnSide{anchor::kBottomRight, 0.925f, 0.925f, "chat_messageBg_self.png", {30, 30, 40, 30}, {15, -25}};
constexpr Side kOtherSide{anchor::kBottomLeft, 0.025f, 0, "chat_messageBg_other.png", {40, 30, 30, 30}, {-10, -25}};

// What stands before a line's first space is not part of what was said.
std::string_view spokenPart(std::string_view content) {
    // The space itself stays in the result: "Ann: hello" gives " hello". A line without a space
    // comes back whole.
    const std::size_t space = content.find(' ');
    return space == std::string_view::npos ? content : content.substr(space);
}

Color colorOf(ENUM_CHAT_TYPE type) {
    switch (type) {
        case ENUM_CHAT_TYPE::System:
        case ENUM_CHAT_TYPE::World: return palette::kBlack;
        case ENUM_CHAT_TYPE::Private:
        case ENUM_CHAT_TYPE::Notice: return palette::kRed;
        default: return palette::kWhite;
    }
}

// Returns the bubble's height.
float addLine(Node* lines, const Record& line, float bottom) {
    const Side& side = line.senderName == playerData().getName() ? kOwnSide : kOtherSide;
    const Point at{windowAt(side.text, 0).x, bottom};
    Label* text = addText(lines, spokenPart(line.content), at,
                          {.size = kFontSize, .color = colorOf(line.type), .anchor = side.anchor, .z = 1});
    // The box has to be set before any height is read. A text wider than 62.4% of the window is
    // broken into lines here, and both the name and the bubble follow from the resulting height.
    if (const Size widest = windowPart(0.624f, 0); text->width() > widest.width) text->setBox(widest);

    const Label* name = addText(lines, line.senderName, {windowAt(side.name, 0).x, bottom + text->height() + kNameGap},
                                {.size = kFontSize, .color = palette::kGold, .anchor = side.anchor});

    // A text 70 wide gets the short bubble of 90, one 100 wide gets 125.
    const Size size{text->width() <= kShortText ? kShortBubble : text->width() + kBubblePadding,
                    std::floor(name->height() + text->height() + kNameGap)};
    addAt(lines, NineSliceSprite::create(side.bubble, side.insets), at + side.bubbleOffset, {.anchor = side.anchor})
        ->setContentSize(size);
    return size.height;
}

}  // namespace

ChatList::ChatList(const Rect& frame, std::vector<Record> lines) : mUnbuilt(std::move(lines)), mTop(kFootMargin) {
    setPosition(frame.origin);
    setViewSize(frame.size);
    buildNearLines();
}

ChatList* ChatList::create(const Rect& frame, std::vector<Record> lines) {
    return make<ChatList>(frame, std::move(lines));
}

void ChatList::buildNearLines() {
    // Half a view in hand, so that no movement meets the container's top while there are older lines.
    const float wanted = 1.5f * viewSize().height - contentOffset().y;
    // The newest unbuilt line is at the back, hence pop_back. With a view 800 high, an offset of 0
    // builds up to 1200, and an offset of -400 up to 1600.
    for (; !mUnbuilt.empty() && mTop < wanted; mUnbuilt.pop_back()) {
        mTop += windowAt(0, 0.01f).y;
        mTop += addLine(container(), mUnbuilt.back(), mTop) + kBubbleGap;
    }
    // Few lines still give a container as high as the view.
    container()->setContentSize({viewSize().width, std::max(mTop, viewSize().height)});
}
