#include "practice/rules/ChatRules.h"

#include "engine/base/Log.h"
#include "server/Common/Packets/Chat/ChatPackets.h"

namespace practice {
namespace {

GCChatPacket chatLine(ENUM_CHAT_TYPE type, X_GUID sender, std::string_view senderName, std::string_view text) {
    GCChatPacket line;
    line.type = type;
    line.sender = sender;
    line.senderName = senderName;
    // The chat screen shows a text from its first space on.
    line.SetContent(engine::concat(" ", text));
    return line;
}

void say(Turn& turn, const CGChatPacket& request) {
    require(turn.player.level >= kChatLevel, Text::ChatLevelTooLow);
    require(!request.content().empty(), Text::EmptyChat);
    const GCChatPacket line = chatLine(request.type, turn.player.guid(), turn.player.name, request.content());
    if (request.type == ENUM_CHAT_TYPE::World) return turn.broadcast(line);

    require(request.type == ENUM_CHAT_TYPE::Private, Text::RequestRefused);
    require(turn.findPlayer(request.receiver) && request.receiver != turn.player.guid(), Text::NoSuchPlayer);
    turn.send(line);
    turn.visit(request.receiver, [line](Turn& theirs) { theirs.send(line); });
}

}  // namespace

void ChatRules::listen(Requests& requests) const {
    requests.on(say);
}

// A line of chat, not a notice: that would be held up by the notice board, and roll again with every later line.
void ChatRules::onLogin(Turn& turn) const {
    const Tables& tables = turn.tables;
    turn.send(
        chatLine(ENUM_CHAT_TYPE::System, kNoGuid, tables.text(Text::SystemSender), tables.text(Text::WelcomeChat)));
}

}  // namespace practice
