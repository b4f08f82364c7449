// Chat lines as speech bubbles, from the newest at the foot upwards. Breaking text into lines is slow, so the list
// grows only as far as it is scrolled.
#pragma once

#include <vector>

#include "data/social/ChatData.h"
#include "framework/widget/ScrollViewEx.h"

class ChatList final : public ScrollViewEx {
public:
    ChatList(const engine::Rect& frame, std::vector<Record> lines);
    // The lines are given oldest first.
    static ChatList* create(const engine::Rect& frame, std::vector<Record> lines);

private:
    void onScrolled() override { buildNearLines(); }
    void buildNearLines();

    std::vector<Record> mUnbuilt;
    float mTop;
};
