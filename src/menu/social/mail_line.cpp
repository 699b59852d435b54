#include "menu/social/mail_line.h"

#include <cmath>

#include "platform/dates.h"
#include "platform/text.h"

namespace Vyrmane::UI {
namespace {

constexpr size_t kPreviewCharacters = 60;

}  // namespace

VYR_BEHAVIOUR(MailLine);

void MailLine::Awake() {
    title_text = Require<Text>("title");
    sender_text = Require<Text>("sender");
    content_text = Require<Text>("preview");
    time_text = Require<Text>("age");
    unread_icon = Require("unread");
    attachment_icon = Require("attachment");
    BindButton({}, this, &MailLine::OnClick);
    claim_btn = BindButton("claim", this, &MailLine::OnClickClaim);
}

void MailLine::SetLine(MailData mail) {
    mdata = std::move(mail);
    title_text->SetText(mdata.title);
    sender_text->SetText(mdata.sender);
    content_text->SetText(Texts::Replace(Texts::Prefix(mdata.content, kPreviewCharacters), "\n", " "));
    const auto created = Dates::Parse(mdata.create_time);
    time_text->SetText(created ? FormatAge(Clock::UtcNow() - *created) : "");
    unread_icon->SetActive(!mdata.is_read);
    attachment_icon->SetActive(mdata.HasUnclaimedAttachment());
    claim_btn->SetActive(mdata.HasUnclaimedAttachment());
    SetActive(true);
}

std::string MailLine::FormatAge(UnixMillis age) {
    constexpr double kMinute = 60'000;
    constexpr std::pair<double, const char*> kUnits[] = {{30 * 24 * 60 * kMinute, "月前"},
                                                         {24 * 60 * kMinute, "天前"},
                                                         {60 * kMinute, "小时前"},
                                                         {kMinute, "分钟前"}};
    for (const auto& [length, suffix] : kUnits) {
        if (const double count = static_cast<double>(age) / length; count >= 1)
            return std::to_string(std::llround(count)) + suffix;
    }
    return "刚刚";
}

}  // namespace Vyrmane::UI
