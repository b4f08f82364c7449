// One mail as the mail screen shows it, with the requests that it can make.
#pragma once

#include <string>

#include "core/Handle.h"
#include "server/Common/Packets/Mail/MailPackets.h"

class MailData;

class Message : public Tracked {
public:
    Message(MailData& box, const Mail& mail) : mBox(box), mMail(mail) {}

    int getIndex() const { return mMail.index; }
    MailType getType() const { return mMail.type; }
    // -1 unless it is a system mail.
    int getSysyemSubType() const;
    std::string getSenderName() const;
    std::string getTitle() const { return mMail.title.str(); }
    std::string getContex() const { return mMail.text.str(); }
    std::string getDate() const;
    std::string getDateHour() const;
    std::string getIcon() const;
    bool isOpened() const { return mMail.opened == 1; }
    bool CanRevenge() const;

    // With `send`, it counts as opened only if the server could be told.
    void Read(bool send);
    void Reply(const std::string& title, const std::string& content) const;
    void Delete() const;

private:
    friend class MailData;

    MailData& mBox;
    Mail mMail;
};
