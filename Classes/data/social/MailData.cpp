/*
 * Rebuilds the messages from a server box and sorts them just this once, so reading a mail does
 * not move it.
 */
#include "data/social/MailData.h"

#include <algorithm>
#include <tuple>

void MailData::setServerData(const MailBoxData* box) {
    mMessages.clear();
    if (!box) return;

    for (const Mail& mail : box->mails) mMessages.push_back(std::make_unique<Message>(*this, mail));
    std::ranges::stable_sort(mMessages, [](const auto& a, const auto& b) { return __dataSort1(*a, *b); });
    mNotify = getUnreadNum() > 0;
}

int MailData::getUnreadNum() const {
    return static_cast<int>(std::ranges::count(mMessages, false, &Message::isOpened));
}

// Compares with greater-than, so true, meaning unopened, comes first and later dates precede
// earlier ones.
bool MailData::__dataSort1(const Message& a, const Message& b) {
    return std::tuple(!a.isOpened(), a.mMail.date, a.mMail.time) >
           std::tuple(!b.isOpened(), b.mMail.date, b.mMail.time);
}
