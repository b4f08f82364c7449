// Opening and redrawing the mail screen with a full box, and the chat with as many lines as it keeps.
#include "bench/ScreenBench.h"
#include "data/DataPool.h"
#include "data/social/ChatData.h"
#include "data/social/MailData.h"
#include "engine/base/Log.h"

namespace {

constexpr int kMails = 100;
constexpr int kChatLines = 50;
constexpr std::string_view kLongText =
    " Has anyone beaten the gargoyles of the Deepways yet? They keep turning my knights to stone, try as I might.";

void fillMailBox() {
    MailBoxData box;
    for (int index = 0; index < kMails; ++index) {
        Mail mail;
        mail.index = index;
        mail.type = MailType::System;
        mail.opened = index % 2;
        mail.title = engine::concat("Letter number ", index);
        mail.text = engine::concat(index, kLongText, kLongText);
        box.mails.push_back(mail);
    }
    mailData().setServerData(&box);
}

void fillChat() {
    for (int line = 0; line < kChatLines; ++line) {
        chatData().AddChatMsg({ENUM_CHAT_TYPE::World, kNoGuid, "Galewing", engine::concat(kLongText, ' ', line)});
    }
}

[[maybe_unused]] const bool registered = benchScreens({{"MessageUI", fillMailBox}, {"ChatMessageUI", fillChat}});

}  // namespace
