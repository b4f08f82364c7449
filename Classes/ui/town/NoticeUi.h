// The server's notices, which roll one after another across the top of the main page.
#pragma once

#include <deque>
#include <string>

#include "framework/UI.h"

class NoticeUi final : public UI {
public:
    NoticeUi() : UI({.className = "NoticeUi", .mutexGroup = 8, .handler = false}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
    void announce(const GameEventArgs& notices);
};

class NoticeView final : public BaseView {
public:
    NoticeView();

    // Queues the notices, and starts the line if the main page is on top.
    void addNotices(const GameEventArgs& notices);
    bool getIsRolling() const { return mRolling; }
    // Drops the notice that is showing.
    void stopRollNotice();

private:
    void showFirstNotice();
    void autoRoll();

    engine::RefPtr<engine::SystemLabel> mLabel;
    std::deque<std::string> mQueue;
    bool mRolling = false;
};
