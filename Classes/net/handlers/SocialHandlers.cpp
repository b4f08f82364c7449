/*
 * Passes chat, mail and arena messages on to their data objects and then pushes the matching
 * update events. Only the prize message pushes none: it just stores its values.
 */
#include "net/handlers/SocialHandlers.h"

#include "core/EventSystem.h"
#include "data/DataPool.h"
#include "data/social/ChatData.h"
#include "data/social/MailData.h"
#include "data/social/SportsData.h"
#include "net/handlers/Changes.h"
#include "server/Common/Packets/Arena/ArenaPackets.h"
#include "server/Common/Packets/Chat/ChatPackets.h"
#include "server/Common/Packets/Mail/MailPackets.h"

void GCChatPacketHandler::Execute(const GCChatPacket& packet) {
    // The sender name and content are turned into strings of their own, so the record does not
    // rely on the packet's buffers.
    chatData().AddChatMsg({packet.type, packet.sender, packet.senderName.str(), std::string(packet.content())});
    // Every line, of whatever type, brings the newest notice round again.
    const Record notice = chatData().GetChatMsg(Channel::Notices);
    // An empty notice is not announced; the chat event goes out either way.
    if (!notice.content.empty()) pushEvent(GAME_EVENT_NOTICE_UPDATA, {notice.content});
    pushEvent(GAME_EVENT_CHATMESSAGE_UPDATA);
}

void GCMailNotifyPacketHandler::Execute(const GCMailNotifyPacket&) {
    mailData().setNotifyMail(true);
    pushEvent(GAME_EVENT_MAINPAGE_UPDATA);
}

void GCMailOpenPacketHandler::Execute(const GCMailOpenPacket& packet) {
    mailData().setServerData(&packet.box);
    pushEvents({GAME_EVENT_MESSAGE_UPDATA, GAME_EVENT_MAINPAGE_UPDATA});
}

void GCArenaAskEnterRetPacketHandler::Execute(const GCArenaAskEnterRetPacket& packet) {
    sportsData().OnServerData(&packet);
    pushEvent(GAME_EVENT_RANKLIST_UPDATA);
}

void GCArenaChallengePrizePacketHandler::Execute(const GCArenaChallengePrizePacket& packet) {
    // The order is turned round: values 5 and 8 sent as first and second are stored as {8, 5}.
    sportsData().prize = {packet.secondValue, packet.firstValue};
}
