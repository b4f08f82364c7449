/*
 * Shows the world chat and sends what the player types. The UI class opens, closes and refreshes
 * the view on events; the view rebuilds its ChatList from the chat data at a redraw. The send
 * button and the edit box's return both end in sendMsg, which checks level and pace before
 * anything goes out.
 */
#include "ui/social/ChatMessageUI.h"

#include <utility>
#include <vector>

#include "core/SoundSystem.h"
#include "core/SystemTimer.h"
#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/DataPool.h"
#include "data/object/PlayerData.h"
#include "data/social/ChatData.h"
#include "framework/Compose.h"
#include "framework/dialog/ModalDialogView.h"
#include "net/SendLogicPacket.h"
#include "ui/element/Navigation.h"

using namespace engine;

namespace {

constexpr std::uint64_t kMillisecondsBetweenSends = 3000;

}  // namespace

void ChatMessageUI::CareEvent() {
    // One event both opens and closes the window; onButtonClose sends it through askToClose.
    on(GAME_EVENT_CHATMESSAGE_SHOW, [this](const tGameEventData& event) { Show(!asksToClose(event)); });
    updateOn(GAME_EVENT_CHATMESSAGE_UPDATA);
}

void ChatMessageUI::OnCreate() {
    loadLayout<ChatMessageUIViewLoader>("ChatMessage.ccbi", "ChatMessageUIView", BarLoaders::Navigation);
}

void ChatMessageUIView::bind(Bindings& layout) {
    layout.member("m_editBack", m_editBack);
    layout.menu("onButtonSendMsg", &ChatMessageUIView::onButtonSendMsg);
    layout.menu("onButtonClose", onButtonClose);
}

void ChatMessageUIView::onNodeLoaded() {
    // The layout's node serves as the measure for the edit box, so it must be bound before this
    // runs.
    mEditBox = addAt(this, EditBox::create(m_editBack->contentSize(), "n_op_0.png"), m_editBack->position(), {.z = 20});
    mEditBox->setOnReturn([this] { sendMsg(); });
}

void ChatMessageUIView::onDataUpdate(bool redraw) {
    const int count = chatData().GetMsgNumber(Channel::Talk);
    // With no lines to show, a list already on screen stays as it is.
    if (!redraw || count == 0) return;

    std::vector<Record> lines;
    lines.reserve(static_cast<std::size_t>(count));
    // Index order is kept, as ChatList expects the oldest line first and the newest last.
    for (int index = 0; index < count; ++index) lines.push_back(chatData().GetChatMsg(Channel::Talk, index));
    discard(mList);
    mList = addChild(ChatList::create({windowAt(0.02f, 0.11f), windowPart(0.96f, 0.81f)}, std::move(lines)));
}

void ChatMessageUIView::sendMsg() {
    const std::uint64_t now = SystemTimer::GetSingleton()->GetNowTime();
    if (playerData().GetLevel() < kChatLevel) {
        // A refused message stays in the edit box, so the player can send it again without
        // retyping.
        showMessage(this, langText(Text::ChatLevelTooLow));
    } else if (mLastSend && now - *mLastSend < kMillisecondsBetweenSends) {
        // mLastSend is empty until a first message has gone out, so that one is not held back.
        // After a send at 10000, a try at 12999 is refused and one at 13000 passes.
        showMessage(this, langText(Text::ChatTooFast));
    } else if (SendLogicPacket::Chat(ENUM_CHAT_TYPE::World, mEditBox->text())) {
        // The box is emptied and the wait begins only when Chat reports success.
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
