// The latest mail box, sorted for display, and the flag that makes the status bar announce new mail.
#pragma once

#include <memory>
#include <vector>

#include "data/social/Message.h"

class MailData {
public:
    // Replaces every message, so handles to the old ones go null.
    void setServerData(const MailBoxData* box);

    // Those that arrived unopened first, then the latest first.
    std::vector<Message*> getMessages() const { return pointersTo(mMessages); }
    int getMailNum() const { return static_cast<int>(mMessages.size()); }
    int getUnreadNum() const;

    bool getNotifyMail() const { return mNotify; }
    void setNotifyMail(bool notify) { mNotify = notify; }

private:
    static bool __dataSort1(const Message& a, const Message& b);

    std::vector<std::unique_ptr<Message>> mMessages;
    bool mNotify = false;
};
