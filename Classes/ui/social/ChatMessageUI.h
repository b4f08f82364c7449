// The world chat: the latest lines as speech bubbles, the player's own on the right, and a box to type in.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/widget/EditBox.h"
#include "framework/UI.h"
#include "ui/social/ChatList.h"

class ChatMessageUI final : public UI {
public:
    ChatMessageUI() : UI({.className = "ChatMessageUI", .mutexGroup = 6}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

class ChatMessageUIView final : public BaseView {
public:
    void onDataUpdate(bool redraw) override;

private:
    void bind(engine::Bindings& layout) override;
    void onNodeLoaded() override;

    void sendMsg();
    void onButtonSendMsg();
    static void onButtonClose();

    engine::RefPtr<engine::Node> m_editBack;

    engine::RefPtr<engine::EditBox> mEditBox;
    engine::RefPtr<ChatList> mList;
    std::optional<std::uint64_t> mLastSend;
};

using ChatMessageUIViewLoader = ViewLoader<ChatMessageUIView>;
