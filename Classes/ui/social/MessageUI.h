// The mail box: three tabs of letters, and a panel over them in which one is read.
#pragma once

#include <functional>
#include <vector>

#include "engine/draw/ColorLayer.h"
#include "engine/draw/SystemLabel.h"
#include "engine/widget/MenuItem.h"
#include "framework/UI.h"
#include "server/Common/GameDefine.h"
#include "ui/element/RowList.h"

class Message;

class MessageUI final : public UI {
public:
    MessageUI() : UI({.className = "MessageUI", .mutexGroup = 6}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

class MessageUIView final : public BaseView {
public:
    using EM_MESSAGE_TYPE = EM_TYPE_MAIL_CONTENT;

    void onDataUpdate(bool redraw) override;

private:
    void bind(engine::Bindings& layout) override;

    void __onSelectMessage();
    std::vector<Message*> mailOnTab() const;
    void addRow(engine::Node* rows, const Message& mail, engine::Point at) const;
    void addRowButtons(engine::Node* rows, engine::Menu* menu, Message& mail, engine::Point at);

    // While a letter is open, only its own close button answers.
    bool inListMode() const { return !mNodeMsgCntNode->isVisible(); }
    engine::TapHandler listAction(std::function<void()> action) const;

    void turnTo(EM_MESSAGE_TYPE tab);
    void onButtonOpenAll();
    static void onButtonClose();
    static void onButtonMsgDelete(const Message* mail);
    static void onButtonMsgRevenge(const Message* mail);
    void __openMessage(Message* mail);
    void openMailCallBack();
    void onButtonMsgClose();

    engine::RefPtr<engine::MenuItem> nMessageAll;
    engine::RefPtr<engine::MenuItem> nMessageBat;
    engine::RefPtr<engine::MenuItem> nMessageFriend;
    // It holds copies of the letter's texts, and so outlasts any change to the mail box.
    engine::RefPtr<engine::Node> mNodeMsgCntNode;
    engine::RefPtr<engine::SystemLabel> mMsgSender;
    // The title comes from the server and may hold any letter, where the bitmap fonts have only printable ASCII.
    engine::RefPtr<engine::SystemLabel> mMsgTitle;
    engine::RefPtr<engine::SystemLabel> mMsgTime;
    engine::RefPtr<engine::SystemLabel> mMsgContent;
    engine::RefPtr<engine::ColorLayer> mGrayLayer;

    EM_MESSAGE_TYPE mTab = EM_MESSAGE_TYPE::All;
    engine::RefPtr<RowList> mList;
};

using MessageUIViewLoader = ViewLoader<MessageUIView>;
