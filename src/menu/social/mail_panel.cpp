#include "menu/social/mail_panel.h"

#include <fmt/core.h>

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "menu/hub/main_menu.h"
#include "platform/dates.h"
#include "tools/time_tool.h"
#include "ui/tab_button.h"

namespace Vyrmane::UI {
namespace {

constexpr size_t kMaxRows = 50;
constexpr double kFirstCountSeconds = 3;
constexpr int kClaimPauseMilliseconds = 1000;

std::string Describe(const MailAttachment& attachment) {
    const std::pair<const char*, std::int64_t> parts[] = {{"金币", attachment.coins},
                                                          {"经验", attachment.xp},
                                                          {"卡牌", std::ssize(attachment.cards)},
                                                          {"卡包", std::ssize(attachment.packs)},
                                                          {"头像", std::ssize(attachment.avatars)},
                                                          {"卡背", std::ssize(attachment.cardbacks)}};
    std::string text;
    for (const auto& [name, count] : parts) {
        if (count > 0)
            text += fmt::format("{} x{} ", name, count);
    }
    return text;
}

/// So that the hub is right at once; the backend's own figures follow with the next load.
void Credit(UserData& user, const MailAttachment& claimed) {
    user.coins = AddSaturating(user.coins, std::max(claimed.coins, 0));
    user.xp = AddSaturating(user.xp, std::max(claimed.xp, 0));
    for (const std::string& card : claimed.cards)
        user.AddCard(card, "", 1);
    for (const std::string& pack : claimed.packs)
        user.AddPack(pack, 1);
}

}  // namespace

VYR_BEHAVIOUR(MailPanel);

void MailPanel::Awake() {
    UIPanel::Awake();
    mail_lines.Init("menu/MailLine", Require("mails"), kMaxRows, [this](MailLine& line) {
        line.onClick.Add(this, &MailPanel::OnClickMailLine);
        line.onClickClaim.Add(this, &MailPanel::OnClickClaimLine);
    });
    empty = Require("empty");
    test_msg = Require("local_notice");
    list_status = Require<Text>("list_status");
    detail_panel = Require("detail");
    detail_title = Require<Text>("detail_title");
    detail_sender = Require<Text>("detail_sender");
    detail_content = Require<Text>("detail_content");
    detail_time = Require<Text>("detail_time");
    detail_attachment = Require<Text>("detail_attachment");
    detail_error = Require<Text>("detail_error");
    detail_claim_btn = BindButton("detail_claim", this, &MailPanel::OnClickClaimDetail);
    BindButton("detail_delete", this, &MailPanel::OnClickDeleteDetail);
    BindButton("detail_back", this, &MailPanel::OnClickBack);
    FetchFirstUnreadCount();
}

void MailPanel::Show(bool instant) {
    UIPanel::Show(instant);
    CloseDetail();
    list_status->SetText("");
    RefreshPanel();
}

void MailPanel::Hide(bool instant) {
    UIPanel::Hide(instant);
    CloseDetail();
}

void MailPanel::OnClickClaimDetail() {
    if (selected_mail)
        ClaimMail(selected_mail->id);
}

void MailPanel::OnClickDeleteDetail() {
    if (selected_mail)
        DeleteMail(selected_mail->id);
}

void MailPanel::OnClickBack() {
    if (detail_panel->IsActive())
        CloseDetail();
    else
        Hide();
}

void MailPanel::CloseDetail() {
    detail_panel->SetActive(false);
    selected_mail.reset();
}

Task<> MailPanel::RefreshPanel() {
    mail_lines.HideAll();
    empty->SetActive(false);
    test_msg->SetActive(!Authenticator::IsApi());
    if (!Authenticator::IsApi())
        co_return;
    if (const auto reply = co_await ApiClient::Get()->GetMailList())
        SetMails(reply->mails);
    RefreshUnreadCount();
}

void MailPanel::SetMails(const std::vector<MailData>& mails) {
    mail_lines.HideAll();
    for (const MailData& mail : mails) {
        if (MailLine* line = mail.IsExpired() ? nullptr : mail_lines.Next())
            line->SetLine(mail);
    }
    empty->SetActive(mail_lines.CountShown() == 0);
}

Task<> MailPanel::FetchFirstUnreadCount() {
    co_await Seconds(kFirstCountSeconds);
    RefreshUnreadCount();
}

Task<> MailPanel::RefreshUnreadCount() {
    if (Authenticator::IsApi() && ApiClient::Get())
        SetUnreadCount(co_await ApiClient::Get()->GetUnreadMailCount());
}

void MailPanel::SetUnreadCount(int count) {
    cached_unread_count = count;
    TabButton::SetUnreadMailCount(count);
}

void MailPanel::OnClickMailLine(MailLine& line) {
    MailData mail = line.GetMail();
    ShowMailDetail(mail);
    if (!std::exchange(mail.is_read, true)) {
        line.SetLine(mail);
        SetUnreadCount(std::max(cached_unread_count, 1) - 1);
    }
    RefreshMailReadStatus(mail.id);
}

void MailPanel::RefreshMailReadStatus(std::string mail_id) {
    // Fetching a mail is what marks it read.
    ApiClient::Get()->GetMail(std::move(mail_id));
}

void MailPanel::ShowMailDetail(const MailData& mail) {
    selected_mail = mail;
    detail_panel->SetActive(true);
    detail_title->SetText(mail.title);
    detail_sender->SetText("发件人: " + mail.sender);
    detail_content->SetText(mail.content);
    const auto created = Dates::Parse(mail.create_time);
    detail_time->SetText(created ? Dates::FormatLocal(*created, "yyyy-MM-dd HH:mm") : "");
    detail_attachment->SetText(Describe(mail.attachment));
    detail_claim_btn->SetActive(mail.HasUnclaimedAttachment());
    detail_error->SetText("");
}

void MailPanel::ShowOutcome(const std::string& mail_id, std::string_view text) {
    list_status->SetText(IsSelected(mail_id) ? "" : text);
    if (IsSelected(mail_id))
        detail_error->SetText(text);
}

Task<> MailPanel::ClaimMail(std::string mail_id) {
    ShowOutcome(mail_id, "领取中...");
    const auto reply = co_await ApiClient::Get()->ClaimMail(mail_id);
    if (!reply || reply->claimed.IsEmpty()) {
        ShowOutcome(mail_id, reply && !reply->error.empty() ? reply->error : "领取失败");
        co_return;
    }

    ShowOutcome(mail_id, "领取成功!");
    if (IsSelected(mail_id)) {
        selected_mail->is_claimed = true;
        detail_claim_btn->SetActive(false);
    }
    if (const auto user = Authenticator::Get()->GetUserData())
        Credit(*user, reply->claimed);
    co_await Authenticator::Get()->SaveUserData();
    MainMenu::Get()->RefreshUserData();
    co_await TimeTool::Delay(kClaimPauseMilliseconds);
    RefreshPanel();
}

Task<> MailPanel::DeleteMail(std::string mail_id) {
    if (IsSelected(mail_id) && selected_mail->HasUnclaimedAttachment()) {
        ShowOutcome(mail_id, "请先领取附件");
    } else if (co_await ApiClient::Get()->DeleteMail(mail_id)) {
        if (IsSelected(mail_id))
            CloseDetail();
        RefreshPanel();
    } else {
        ShowOutcome(mail_id, "删除失败");
    }
}

}  // namespace Vyrmane::UI
