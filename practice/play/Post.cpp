/*
 * Puts letters into the mailbox of the turn's player and broadcasts notices as chat lines.
 */
#include "practice/play/Post.h"

#include "server/Common/Packets/Chat/ChatPackets.h"
#include "server/Common/Packets/Mail/MailPackets.h"

namespace practice {

void post(Turn& turn, Letter letter) {
    std::vector<Letter>& box = turn.player.mail;
    // The limit is what one MailBoxData can hold. Letters are appended, so the front is the
    // oldest.
    if (box.size() >= decltype(MailBoxData::mails)::capacity()) box.erase(box.begin());
    letter.index = ++turn.player.lastSerial;
    letter.sent = turn.now;
    box.push_back(std::move(letter));
}

void proclaim(Turn& turn, std::string_view notice) {
    GCChatPacket line;
    line.type = ENUM_CHAT_TYPE::Notice;
    line.SetContent(notice);
    turn.broadcast(line);
}

}  // namespace practice
