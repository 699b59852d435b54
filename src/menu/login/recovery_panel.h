#pragma once

#include "platform/instances.h"
#include "platform/task.h"
#include "ui/ui_panel.h"

namespace Vyrmane::UI {

/// A new password in two steps: the e-mail address, then the code that was mailed to it.
class RecoveryPanel : public UIPanel, public Single<RecoveryPanel> {
public:
    void Show(bool instant = false) override;
    void Hide(bool instant = false) override;
    /// Back to an empty first step.
    virtual void RefreshPanel();

    Task<> OnClickReset();
    Task<> OnClickResetConfirm();
    void OnClickBack() { Hide(); }

protected:
    void Awake() override;

private:
    InputField* reset_email = nullptr;
    Text* reset_error = nullptr;
    UIPanel* confirm_panel = nullptr;
    InputField* confirm_code = nullptr;
    InputField* confirm_password = nullptr;
    InputField* confirm_pass_confirm = nullptr;
    Text* confirm_error = nullptr;
};

}  // namespace Vyrmane::UI
