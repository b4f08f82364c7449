/*
 * Gives pages a default answer to their dialogs, whichever button was pressed.
 */
#include "ui/activity/hub/ActivityPage.h"

#include "framework/dialog/ModalDialogView.h"

void ActivityPage::dialogDidClick(int, ModalDialogView* dialog) {
    dialog->closeDialogView();
}
