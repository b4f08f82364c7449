// What a gift code or an opened tool has brought, or the notice that a code was refused.
#pragma once

#include "core/table/Row.h"
#include "framework/UI.h"

class giftDetailUI final : public UI {
public:
    static constexpr int kNoGift = -1;

    giftDetailUI() : UI({.className = "giftDetailUI", .mutexGroup = 6}) {}

    // Its row of GiftPack.tab.
    int giftId() const { return mGiftId; }

private:
    void CareEvent() override;
    void OnCreate() override;

    int mGiftId = kNoGift;
};

class giftDetailUIView final : public BaseView {
public:
    void onDataUpdate(bool redraw) override;

private:
    void updataFailed();
    void showGift(Row gift);
    void addBoard(std::string_view title, Text message, float messageHeight);
    void addResource(std::string_view picture, Text name, int amount, engine::Point at);
    void addItems(Row gift);
};
