#include "ui/social/ChatMessageUI.h"

#include <algorithm>
#include <cmath>

#include "core/SoundSystem.h"
#include "core/SystemTimer.h"
#include "core/Text.h"
#include "core/UtilTools.h"
#include "data/DataPool.h"
#include "data/object/PlayerData.h"
#include "data/social/ChatData.h"
#include "engine/draw/NineSliceSprite.h"
#include "framework/Compose.h"
#include "framework/dialog/ModalDialogView.h"
#include "net/SendLogicPacket.h"
#include "ui/element/Navigation.h"

using namespace engine;

namespace {

constexpr int kChatLevel = 3;
constexpr std::uint64_t kMillisecondsBetweenSends = 3000;

constexpr float kFontSize = 30;
constexpr float kNameGap = 10;
constexpr float kBubbleGap = 30;
constexpr float kShortText = 70;
constexpr float kShortBubble = 90;

// How a line lies on its side of the list. The places are fractions of the window's width.
struct Side {
    Point anchor;
    float text;
    float name;
    std::string_view bubble;
    Insets insets;
    Point bubbleOffset;
};
constexpr Side kOwnSide{{1, 0}, 0.925f, 0.925f, "chat_messageBg_self.png", {30, 30, 40, 30}, {15, -25}};
constexpr Side kOtherSide{{0, 0}, 0.025f, 0, "chat_messageBg_other.png", {40, 30, 30, 30}, {-10, -25}};

// What stands before a line's first space is not part of what was said.
std::string_view spokenPart(std::string_view content) {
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
    if (const Size widest = windowPart(0.624f, 0); text->width() > widest.width) text->setBox(widest);

    const Label* name = addText(lines, line.senderName, {windowAt(side.name, 0).x, bottom + text->height() + kNameGap},
                                {.size = kFontSize, .color = palette::kGold, .anchor = side.anchor});

    const Size size{text->width() <= kShortText ? kShortBubble : text->width() + 25,
                    std::floor(name->height() + text->height() + kNameGap)};
    addAt(lines, NineSliceSprite::create(side.bubble, side.insets), at + side.bubbleOffset, {.anchor = side.anchor})
        ->setContentSize(size);
    return size.height;
}

}  // namespace

void ChatMessageUI::CareEvent() {
    on(GAME_EVENT_CHATMESSAGE_SHOW, [this](const tGameEventData& event) { Show(!asksToClose(event)); });
    updateOn(GAME_EVENT_CHATMESSAGE_UPDATA);
}

void ChatMessageUI::OnCreate() {
    loadLayout<ChatMessageUIViewLoader>("ChatMessage.ccbi", "ChatMessageUIView");
}

void ChatMessageUIView::bind(Bindings& layout) {
    layout.member("m_editBack", m_editBack);
    layout.menu("onButtonSendMsg", &ChatMessageUIView::onButtonSendMsg);
    layout.menu("onButtonClose", onButtonClose);
}

void ChatMessageUIView::onNodeLoaded() {
    mEditBox = addAt(this, EditBox::create(m_editBack->contentSize(), "n_op_0.png"), m_editBack->position(), {.z = 20});
    mEditBox->setPlaceholder(langText(Text::ChatPlaceholder));
    mEditBox->setOnReturn([this] { sendMsg(); });
}

void ChatMessageUIView::onDataUpdate(bool redraw) {
    const int count = chatData().GetMsgNumber(Channel::Talk);
    if (!redraw || count == 0) return;

    discard(mList);
    const Rect frame{windowAt(0.02f, 0.11f), windowPart(0.96f, 0.81f)};
    mList = addChild(ScrollViewEx::create(frame, frame.size));

    // From the newest line, at the foot, upwards.
    float top = 5;
    for (int index = count - 1; index >= 0; --index) {
        top += windowAt(0, 0.01f).y;
        top += addLine(mList->container(), chatData().GetChatMsg(Channel::Talk, index), top) + kBubbleGap;
    }
    mList->container()->setContentSize({frame.size.width, std::max(top, frame.size.height)});
    mList->setContentOffset({});
}

void ChatMessageUIView::sendMsg() {
    const std::uint64_t now = SystemTimer::GetSingleton()->GetNowTime();
    if (playerData().GetLevel() < kChatLevel) {
        showMessage(this, langText(Text::ChatLevelTooLow));
    } else if (mLastSend && now - *mLastSend < kMillisecondsBetweenSends) {
        showMessage(this, langText(Text::ChatTooFast));
    } else if (SendLogicPacket::Chat(ENUM_CHAT_TYPE::World, mEditBox->text())) {
        mEditBox->setText("");
        mLastSend = now;
    }
}

void ChatMessageUIView::onButtonSendMsg() {
    sendMsg();
    SoundSystem::playClickEffect();
}

void ChatMessageUIView::onButtonClose() {
    askToClose(GAME_EVENT_CHATMESSAGE_SHOW);
    SoundSystem::playClickEffect();
}
