// One page of the activities hub. It lives as long as the hub's view, takes its nodes from the hub's layout and answers
// the questions that it asks itself.
#pragma once

#include "engine/layout/Bindings.h"
#include "framework/dialog/ModalDialogDelegate.h"

class cheeseActivityUIView;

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
