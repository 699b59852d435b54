/*
 * Works out whether an attachment holds anything and whether a mail's time is over.
 */
#include "accounts/records/mail_data.h"

#include "platform/dates.h"

namespace Vyrmane {

bool MailAttachment::IsEmpty() const {
    // A negative amount counts as nothing, just like zero.
    return coins <= 0 && xp <= 0 && cards.empty() && packs.empty() && avatars.empty() && cardbacks.empty();
}

bool MailData::IsExpired() const {
    const auto expiry = Dates::Parse(expire_time);
    return expiry && *expiry < Clock::UtcNow();
}

}  // namespace Vyrmane
