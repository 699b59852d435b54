#pragma once

#include <optional>
#include <string>
#include <vector>

#include "menu/row_pool.h"
#include "menu/social/mail_line.h"
#include "platform/instances.h"
#include "platform/task.h"
#include "ui/ui_panel.h"

namespace Vyrmane::UI {

/// The mailbox, which also keeps the unread count behind the mail tab's red dot. Only web accounts get mail.
class MailPanel : public UIPanel, public Single<MailPanel> {
public:
    void Show(bool instant = false) override;
    void Hide(bool instant = false) override;

    Task<> RefreshPanel();
    Task<> RefreshUnreadCount();
    int GetUnreadCount() const { return cached_unread_count; }

    void SetMails(const std::vector<MailData>& mails);
    void ShowMailDetail(const MailData& mail);
    Task<> ClaimMail(std::string mail_id);
    Task<> DeleteMail(std::string mail_id);
    /// Tells the backend that the mail has been read.
    static void RefreshMailReadStatus(std::string mail_id);

    /// Both do nothing unless a mail is open.
    void OnClickClaimDetail();
    void OnClickDeleteDetail();
    /// Closes the open mail, or else the mailbox.
    void OnClickBack();

protected:
    void Awake() override;

private:
    Task<> FetchFirstUnreadCount();
    void SetUnreadCount(int count);
    void OnClickMailLine(MailLine& line);
    void OnClickClaimLine(MailLine& line) { ClaimMail(line.GetMail().id); }
    void CloseDetail();
    bool IsSelected(const std::string& mail_id) const {
        return selected_mail && selected_mail->id == mail_id;
    }
    void ShowOutcome(const std::string& mail_id, std::string_view text);

    RowPool<MailLine> mail_lines;
    Widget* empty = nullptr;
    Widget* test_msg = nullptr;
    Text* list_status = nullptr;
    Widget* detail_panel = nullptr;
    Text* detail_title = nullptr;
    Text* detail_sender = nullptr;
    Text* detail_content = nullptr;
    Text* detail_time = nullptr;
    Text* detail_attachment = nullptr;
    Text* detail_error = nullptr;
    Button* detail_claim_btn = nullptr;
    std::optional<MailData> selected_mail;
    int cached_unread_count = 0;
};

}  // namespace Vyrmane::UI
