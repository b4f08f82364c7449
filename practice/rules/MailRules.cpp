/*
 * Shows the player's letters, marks them as read, deletes them and sends letters to other players.
 * Requests act on one letter by its index or on a whole tab, and a letter's tab is not stored but
 * derived from its type and value. The handlers only change the stored mail; report notices the
 * difference and sends the whole box again.
 */
#include "practice/rules/MailRules.h"

#include <algorithm>

#include "practice/play/Post.h"
#include "server/Common/Packets/Mail/MailPackets.h"

namespace practice {
namespace {

// Each letter belongs to exactly one tab. All is the rest that fits neither other tab, so reading
// or deleting it leaves raid reports and fight letters alone.
EM_TYPE_MAIL_CONTENT tabOf(const Letter& letter) {
    if (letter.type == MailType::RaidReport) return EM_TYPE_MAIL_CONTENT::Friends;
    const bool aboutFight = letter.type == MailType::System && std::ranges::count(kFightMailValues, letter.value) > 0;
    return aboutFight ? EM_TYPE_MAIL_CONTENT::Fight : EM_TYPE_MAIL_CONTENT::All;
}

void sendBox(Turn& turn) {
    GCMailOpenPacket packet;
    packet.box.owner = turn.player.guid();
    for (const Letter& letter : turn.player.mail) {
        Mail mail;
        mail.index = letter.index;
        mail.type = letter.type;
        mail.opened = letter.opened;
        mail.sender = mail.revengeTarget = letter.sender;
        mail.senderName = letter.senderName;
        mail.date = dateOf(letter.sent);
        mail.time = clockTimeOf(letter.sent);
        mail.title = letter.title;
        mail.text = letter.text;
        mail.value = letter.value;
        packet.box.mails.push_back(mail);
    }
    turn.send(packet);
}

// Refuses an unknown index, so callers can use the iterator unchecked. It holds only until the
// mail list changes.
auto findLetter(Turn& turn, int index) {
    const auto found = std::ranges::find(turn.player.mail, index, &Letter::index);
    require(found != turn.player.mail.end(), Text::MailNotFound);
    return found;
}

void readOne(Turn& turn, const CGMailReadPacket& request) {
    findLetter(turn, request.index)->opened = true;
}

void deleteOne(Turn& turn, const CGMailDelPacket& request) {
    turn.player.mail.erase(findLetter(turn, request.index));
}

void readTab(Turn& turn, const CGMailReadAllPacket& request) {
    // The |= keeps letters of other tabs that were already opened as they are; a plain assignment
    // would mark them unread.
    for (Letter& letter : turn.player.mail) letter.opened |= tabOf(letter) == request.kind;
}

void deleteTab(Turn& turn, const CGMailDelAllPacket& request) {
    std::erase_if(turn.player.mail, [&](const Letter& letter) { return tabOf(letter) == request.kind; });
}

void write(Turn& turn, const CGMailWritePacket& request) {
    require(turn.findPlayer(request.receiver), Text::NoSuchPlayer);
    const Letter letter{.type = MailType::Player,
                        .sender = turn.player.guid(),
                        .senderName = turn.player.name,
                        .title = request.title.str(),
                        .text = request.text.str()};
    // The letter is captured by copy, so the visit doesn't depend on this function's local
    // variable.
    turn.visit(request.receiver, [letter](Turn& theirs) { post(theirs, letter); });
}

}  // namespace

void MailRules::listen(Requests& requests) const {
    // The packet type is named here because sendBox takes no request to deduce it from.
    requests.on<CGMailAskOpenPacket>(sendBox);
    requests.on(readOne);
    requests.on(deleteOne);
    requests.on(readTab);
    requests.on(deleteTab);
    requests.on(write);
}

void MailRules::onCreate(Turn& turn) const {
    post(turn, {.title = turn.tables.text(Text::WelcomeMailTitle),
                .text = turn.tables.text(Text::WelcomeMail, {turn.player.name})});
}

void MailRules::report(Turn& turn, const Player& before) const {
    const std::vector<Letter>& mail = turn.player.mail;
    if (mail == before.mail) return;
    // The notice is for new letters only. With a last serial of 20, a last letter of index 21
    // brings it, while deleting or reading letters just resends the box.
    if (!mail.empty() && mail.back().index > before.lastSerial) turn.send(GCMailNotifyPacket{});
    sendBox(turn);
}

}  // namespace practice
