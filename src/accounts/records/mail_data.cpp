#include "accounts/records/mail_data.h"

#include "platform/dates.h"

namespace Vyrmane {

bool MailData::HasAttachment() const {
    return attachment.coins > 0 || attachment.xp > 0 || !attachment.cards.empty() ||
           !attachment.packs.empty() || !attachment.avatars.empty() || !attachment.cardbacks.empty();
}

bool MailData::IsExpired() const {
    const auto expiry = Dates::Parse(expire_time);
    return expiry && *expiry < Clock::UtcNow();
}

}  // namespace Vyrmane
