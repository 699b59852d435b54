#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vyrmane::Server {

/// Lets a matched player, and nobody else, into the seat that the matchmaker kept for them. The uid of a
/// match that the matchmaker formed ends in a mark that only a holder of the secret can make, so that a match
/// server holding the same secret tells such a match from any other. Each player of it is told the uid
/// followed by a ticket for that player alone, which the match server checks. What is listed, stored,
/// reported and sent in a state is the uid without a ticket.
class SeatTickets {
public:
    /// Where the servers that share a secret find it.
    static constexpr const char* kSecretVariable = "VYRMANE_MATCH_SECRET";
    /// Shorter secrets could be found from the marks of the listed uids.
    static constexpr size_t kMinSecretBytes = 16;
    /// Between the uid and the ticket in what a player is told.
    static constexpr char kSeparator = '#';
    static constexpr size_t kTicketChars = 16;
    /// A server that cannot check tickets says so again at most this often, whoever keeps causing it.
    static constexpr double kRepeatLogSeconds = 60;

    /// Without a secret nothing is marked, and every match keeps the rule that the first to ask takes a seat.
    SeatTickets() = default;
    explicit SeatTickets(std::string secret);

    /// A secret for a process that forms its matches and serves them too.
    static std::string MakeSecret();

    bool HasSecret() const { return !secret.empty(); }

    /// `prefix` followed by letters and digits, the last of them the mark. Nothing when the digest fails.
    std::optional<std::string> NewMatchUid(std::string_view prefix) const;
    /// Whether a matchmaker with this secret formed the match; false when the digest fails.
    bool IsFormed(std::string_view uid) const { return Marked(uid).value_or(false); }

    /// What one player of the match is told. Nothing when the digest fails.
    std::optional<std::string> Invite(std::string_view uid, std::string_view user_id) const;

    /// What a player brings to a match: its uid, and the ticket when there is one.
    struct Claim {
        std::string uid;
        std::string ticket;
    };
    static Claim Split(std::string_view told);
    /// The match's uid in what a player was told.
    static std::string MatchUid(std::string_view told) { return Split(told).uid; }

    enum class Verdict {
        kAdmitted,      ///< the user's own ticket to a match formed here, or a uid alone of another match
        kRefused,       ///< a match formed here, without the user's ticket
        kUnknownMatch,  ///< a ticket to a match that this secret did not mark: it cannot be checked
        kNoDigest,      ///< the digest failed, so no claim can be checked
    };
    /// Whether the claim lets that user sit down: in a match formed here only with the user's own ticket.
    /// Without a secret every claim is admitted, and its ticket is of no account.
    Verdict Judge(const Claim& claim, std::string_view user_id) const;

private:
    /// Nothing when the digest fails.
    std::optional<bool> Marked(std::string_view uid) const;
    /// Letters and digits that only a holder of the secret can make from `message`; nothing when the digest
    /// fails.
    std::optional<std::string> Code(std::string_view purpose, std::string_view message, size_t length) const;
    std::optional<std::string> TicketFor(std::string_view uid, std::string_view user_id) const;

    std::string secret;
};

}  // namespace Vyrmane::Server
