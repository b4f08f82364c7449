/*
 * Files each incoming message into the views whose type filter accepts it, so one message may be
 * stored as several copies. ChatChannel holds a view's filter and its bounded queue, and ChatData
 * finds the view. The constructor sets up all the views; the other methods treat an unknown one as
 * empty and do not add it.
 */
#include "data/social/ChatData.h"

#include <initializer_list>

namespace {

constexpr int kViewCapacity = 50;

ChatChannel viewOf(std::initializer_list<ENUM_CHAT_TYPE> types) {
    ChatChannel view(kViewCapacity);
    for (const ENUM_CHAT_TYPE type : types) view.SetChannel(type, true);
    return view;
}

}  // namespace

bool ChatChannel::hasChannel(ENUM_CHAT_TYPE type) const {
    // A negative value turns into a huge unsigned one, so the single range check rejects both
    // ends.
    const auto bit = static_cast<std::size_t>(type);
    return bit < mTypes.size() && mTypes[bit];
}

void ChatChannel::SetChannel(ENUM_CHAT_TYPE type, bool collect) {
    const auto bit = static_cast<std::size_t>(type);
    if (bit < mTypes.size()) mTypes[bit] = collect;
}

void ChatChannel::AddChatMsg(const Record& record) {
    mRecords.push_back(record);
    // The limit is exceeded only within this call: in a view of 50, the 51st message pushes out
    // the first.
    if (GetMsgNumber() > mCapacity) mRecords.pop_front();
}

Record ChatChannel::GetChatMsg(int index) const {
    // In an empty view kNewest becomes 0 - 1 = -1, which the range check answers with an empty
    // record.
    if (index == kNewest) index = GetMsgNumber() - 1;
    return index >= 0 && index < GetMsgNumber() ? mRecords[index] : Record();
}

ChatData::ChatData() {
    using enum ENUM_CHAT_TYPE;
    mViews = {{Channel::Talk, viewOf({System, World, Private})},
              {Channel::Players, viewOf({World, Private})},
              {Channel::System, viewOf({System})},
              {Channel::Notices, viewOf({Notice})}};
}

void ChatData::AddChatMsg(const Record& record) {
    for (auto& [channel, view] : mViews) {
        if (view.hasChannel(record.type)) view.AddChatMsg(record);
    }
}

Record ChatData::GetChatMsg(Channel view, int index) const {
    return mViews.contains(view) ? mViews.at(view).GetChatMsg(index) : Record();
}

int ChatData::GetMsgNumber(Channel view) const {
    return mViews.contains(view) ? mViews.at(view).GetMsgNumber() : 0;
}

void ChatData::ClearChatMsg(Channel view) {
    if (mViews.contains(view)) mViews.at(view).ClearAllMessage();
}

bool ChatData::GetChannel(Channel view, ENUM_CHAT_TYPE type) const {
    return mViews.contains(view) && mViews.at(view).hasChannel(type);
}

// Decides only which later messages are collected; those already stored stay.
void ChatData::SetChannel(Channel view, ENUM_CHAT_TYPE type, bool collect) {
    if (mViews.contains(view)) mViews.at(view).SetChannel(type, collect);
}
