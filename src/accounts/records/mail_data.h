/*
 * Declares the mail records, the replies that carry them and the questions a mail answers about
 * itself. A mail holds its attachment by value, so there always is one, and IsEmpty tells whether
 * it has any content. Claiming and expiry are judged apart: an expired mail can still report an
 * unclaimed attachment.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/record.h"

namespace Vyrmane {

struct MailAttachment {
    int coins = 0;
    int xp = 0;
    std::vector<std::string> cards;
    std::vector<std::string> packs;
    std::vector<std::string> avatars;
    std::vector<std::string> cardbacks;
    VYR_RECORD(MailAttachment, coins, xp, cards, packs, avatars, cardbacks)

    bool IsEmpty() const;
};

struct MailData {
    std::string id;
    std::string receiver_id;
    std::string sender;
    std::string title;
    std::string content;
    MailAttachment attachment;
    bool is_read = false;
    // Counts only together with content: a mail with nothing attached has nothing unclaimed, even
    // while this is false.
    bool is_claimed = false;
    std::string create_time;
    std::string expire_time;  ///< Empty for never.
    VYR_RECORD(MailData, id, receiver_id, sender, title, content, attachment, is_read, is_claimed,
               create_time, expire_time)

    bool HasAttachment() const { return !attachment.IsEmpty(); }
    bool HasUnclaimedAttachment() const { return HasAttachment() && !is_claimed; }
    /// A time that does not parse never comes.
    bool IsExpired() const;
};

struct MailListResponse {
    std::vector<MailData> mails;
    std::string error;
    VYR_RECORD(MailListResponse, mails, error)
};

struct MailUnreadResponse {
    int unread = 0;
    std::string error;
    VYR_RECORD(MailUnreadResponse, unread, error)
};

struct MailClaimResponse {
    std::string message;
    // The same type as a mail's attachment, so IsEmpty works here too.
    MailAttachment claimed;
    std::string error;
    VYR_RECORD(MailClaimResponse, message, claimed, error)
};

}  // namespace Vyrmane
