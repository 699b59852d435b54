#pragma once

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
    /// Shorter secrets could be found from the marks of the listed uids.
    static constexpr size_t kMinSecretBytes = 16;
    /// Between the uid and the ticket in what a player is told.
    static constexpr char kSeparator = '#';
    static constexpr size_t kTicketChars = 16;

    /// Without a secret nothing is marked, and every match keeps the rule that the first to ask takes a seat.
    SeatTickets() = default;
    explicit SeatTickets(std::string secret);

    /// A secret for a process that forms its matches and serves them too.
    static std::string MakeSecret();

    bool HasSecret() const { return !secret.empty(); }

    /// `prefix` followed by letters and digits, the last of them the mark.
    std::string NewMatchUid(std::string_view prefix) const;
    /// Whether a matchmaker with this secret formed the match.
    bool IsFormed(std::string_view uid) const;

    /// What one player of the match is told.
    std::string Invite(std::string_view uid, std::string_view user_id) const;

    /// What a player brings to a match: its uid, and the ticket when there is one.
    struct Claim {
        std::string uid;
        std::string ticket;
    };
    static Claim Split(std::string_view told);
    /// The match's uid in what a player was told.
    static std::string MatchUid(std::string_view told) { return Split(told).uid; }

    /// Whether the claim lets that user sit down: in a match formed here only with the user's own ticket.
    bool Admits(const Claim& claim, std::string_view user_id) const;

private:
    /// Letters and digits that only a holder of the secret can make from `message`.
    std::string Code(std::string_view purpose, std::string_view message, size_t length) const;
    std::string TicketFor(std::string_view uid, std::string_view user_id) const;

    std::string secret;
};

}  // namespace Vyrmane::Server
