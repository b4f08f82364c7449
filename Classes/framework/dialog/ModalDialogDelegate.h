// Whoever asks a question in a modal dialog. It must outlive the dialog, as a view that holds the dialog does.
#pragma once

class ModalDialogView;

class ModalDialogDelegate {
public:
    virtual ~ModalDialogDelegate() = default;

    // OK was pressed; the button is always 0. The dialog's tag tells which question it asked.
    virtual void dialogDidClick(int button, ModalDialogView* dialog) = 0;
};
