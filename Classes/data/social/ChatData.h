// The latest chat messages, sorted by their type into four views.
#pragma once

#include <bitset>
#include <deque>
#include <map>
#include <string>

#include "server/Common/GameDefine.h"
#include "server/Common/X_GUID.h"

// One chat message; as constructed it stands for none.
struct Record {
    ENUM_CHAT_TYPE type = ENUM_CHAT_TYPE::None;
    X_GUID sender;
    std::string senderName;
    std::string content;
};

// The chat window and the main page read Talk, the notice banner Notices.
enum class Channel { Talk, Players, System, Notices };

class ChatChannel {
public:
    static constexpr int kNewest = -1;

    explicit ChatChannel(int capacity) : mCapacity(capacity) {}

    bool hasChannel(ENUM_CHAT_TYPE type) const;
    void SetChannel(ENUM_CHAT_TYPE type, bool collect);

    // A full view drops its oldest message.
    void AddChatMsg(const Record& record);
    // Counted from the oldest; an empty record where there is none.
    Record GetChatMsg(int index) const;
    int GetMsgNumber() const { return static_cast<int>(mRecords.size()); }
    void ClearAllMessage() { mRecords.clear(); }

private:
    std::deque<Record> mRecords;
    int mCapacity;
    std::bitset<4> mTypes;
};

class ChatData {
public:
    ChatData();

    // Goes to every view that collects its type.
    void AddChatMsg(const Record& record);
    Record GetChatMsg(Channel view, int index = ChatChannel::kNewest) const;
    int GetMsgNumber(Channel view) const;
    void ClearChatMsg(Channel view);

    bool GetChannel(Channel view, ENUM_CHAT_TYPE type) const;
    void SetChannel(Channel view, ENUM_CHAT_TYPE type, bool collect);

private:
    std::map<Channel, ChatChannel> mViews;
};
