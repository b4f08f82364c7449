/*
 * Turns a stored mail into display values and sends the player's requests about it. The mail's
 * type decides how its value is read: as a subtype for system mail, as the condition for revenge
 * in a raid report. Reply and Delete only send a packet, while Read also changes the mail and its
 * box.
 */
#include "data/social/Message.h"

#include "core/UtilTools.h"
#include "core/table/Text.h"
#include "data/social/MailData.h"
#include "net/SendLogicPacket.h"

int Message::getSysyemSubType() const {
    return mMail.type == MailType::System ? mMail.value : -1;
}

std::string Message::getSenderName() const {
    switch (mMail.type) {
        case MailType::System:
        case MailType::SystemAward: return langText(Text::SystemSender);
        case MailType::RaidReport: return langText(Text::RaidReportSender);
        default: return mMail.senderName.str();
    }
}

std::string Message::getDate() const {
    return UtilTools::getDatestr(mMail.date);
}

std::string Message::getDateHour() const {
    return UtilTools::getDateHourstr(mMail.time);
}

std::string Message::getIcon() const {
    return mMail.type == MailType::SystemAward && !isOpened() ? "mail_item1.png" : "mail_item2.png";
}

bool Message::CanRevenge() const {
    return mMail.type == MailType::RaidReport && mMail.value > 0;
}

void Message::Read(bool send) {
    // Without send the mail is marked at once. A failed send leaves it unopened, so a later Read
    // tries again.
    if (!isOpened() && (!send || SendLogicPacket::ReadMailByIndex(mMail.index))) mMail.opened = 1;
    mBox.setNotifyMail(mBox.getUnreadNum() > 0);
}

void Message::Reply(const std::string& title, const std::string& content) const {
    SendLogicPacket::WriteMail(mMail.sender, title, content);
}

void Message::Delete() const {
    SendLogicPacket::DeleteMailByIndex(mMail.index);
}
