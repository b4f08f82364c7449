// Shows how the download of a resource package is going, retries one that fails, and then hands over to the login.
#pragma once

#include "core/update/ResourceCheck.h"
#include "framework/UI.h"
#include "framework/dialog/ModalDialogView.h"
#include "framework/widget/ProgressView.h"

class UpdataUi final : public UI {
public:
    UpdataUi() : UI({.className = "UpdataUi"}) {}

private:
    void CareEvent() override;
    void OnCreate() override;
};

class UpdataView final : public BaseView, private ModalDialogDelegate {
public:
    UpdataView();

private:
    // Also the tag of the dialog that reports it.
    enum class Failure { Network = 1, Unpack = 2 };

    void dialogDidClick(int button, ModalDialogView* dialog) override;
    void startPolling();
    void updateRES();
    void handleError(ResourceCheck::Error error);
    void countFailure(Failure failure);
    void retry(Failure failure);
    int& countOf(Failure failure);

    int mNetworkErrors = 0;
    int mUnpackErrors = 0;
    engine::WeakRef<ModalDialogView> mDialog;
    engine::RefPtr<ProgressView> mBar;
    engine::RefPtr<engine::SystemLabel> mPercentage;
};
