// The short message that pops up and floats away, and the connecting indicator. Each tip is a view of its own, outside
// the show list, so tips in quick succession float over each other.
#pragma once

#include <string_view>

#include "framework/UI.h"

class TipUi final : public UI {
public:
    TipUi() : UI({.className = "TipUi", .mutexGroup = 8, .handler = false}) {}

private:
    void CareEvent() override;
    void OnCreate() override {}
};

// Removes itself when its tip is over.
class TipView final : public BaseView {
public:
    void showTip(std::string_view text);
    void showConnecting();
};
