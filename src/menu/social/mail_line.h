#pragma once

#include <string>

#include "accounts/records/mail_data.h"
#include "display/view.h"
#include "platform/clock.h"

namespace Vyrmane::UI {

/// One mail of the list.
class MailLine : public View {
public:
    void SetLine(MailData mail);
    void Hide() { SetActive(false); }
    const MailData& GetMail() const { return mdata; }
    void OnClick() { onClick.Raise(*this); }
    void OnClickClaim() { onClickClaim.Raise(*this); }

    /// Such as "3天前".
    static std::string FormatAge(UnixMillis age);

    Event<MailLine&> onClick;
    Event<MailLine&> onClickClaim;

protected:
    void Awake() override;

private:
    Text* title_text = nullptr;
    Text* sender_text = nullptr;
    Text* content_text = nullptr;
    Text* time_text = nullptr;
    Widget* unread_icon = nullptr;
    Widget* attachment_icon = nullptr;
    Button* claim_btn = nullptr;
    MailData mdata;
};

}  // namespace Vyrmane::UI
