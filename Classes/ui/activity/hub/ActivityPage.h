// One page of the activities hub. It lives as long as the hub's view, takes its nodes from the hub's layout and answers
// the questions that it asks itself.
#pragma once

#include <string>

#include "core/UtilTools.h"
#include "engine/layout/Bindings.h"
#include "framework/dialog/ModalDialogDelegate.h"
#include "server/Common/FixedText.h"

class cheeseActivityUIView;

// The pages fill their formatted lines in buffers of 256 bytes, and a longer line is cut to fit.
inline constexpr std::size_t kLongestPageLine = 255;

template <class... Arguments>
std::string pageLine(Text id, const Arguments&... arguments) {
    return std::string(utf8Prefix(langText(id, arguments...), kLongestPageLine));
}

class ActivityPage : public ModalDialogDelegate {
public:
    explicit ActivityPage(cheeseActivityUIView& hub) : mHub(hub) {}
    ActivityPage(const ActivityPage&) = delete;
    ActivityPage& operator=(const ActivityPage&) = delete;

    virtual void bind(engine::Bindings& layout) = 0;
    // Shows the page and draws it from the game state. Every page has been hidden just before.
    virtual void show() = 0;
    virtual void hide() = 0;
    // Five times a second, whether or not the page is the one shown.
    virtual void update() {}

    // Only closes the dialog.
    void dialogDidClick(int button, ModalDialogView* dialog) override;

protected:
    cheeseActivityUIView& hub() const { return mHub; }

private:
    cheeseActivityUIView& mHub;
};
