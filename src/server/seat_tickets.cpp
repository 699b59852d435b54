/*
 * Derives short codes from a secret: a mark that ends a match's uid, and a ticket for one user of
 * that match. Both come from Code, which turns a keyed digest into letters and digits. One side
 * calls NewMatchUid and Invite, the other Split and then Judge, and they agree only if they hold
 * the same secret. A failed digest travels up as nullopt, kept apart from a plain no, until Judge
 * reports kNoDigest.
 */
#include "server/seat_tickets.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/keyed_digest.h"
#include "platform/random.h"
#include "tools/game_tool.h"

namespace Vyrmane::Server {
namespace {

constexpr std::string_view kCodeChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

/// Together with the mark they make the 14 letters and digits of any match's uid.
constexpr int kRandomChars = 8;
constexpr size_t kMarkChars = 6;

bool IsCode(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return kCodeChars.find(c) != std::string_view::npos; });
}

}  // namespace

SeatTickets::SeatTickets(std::string secret) : secret(std::move(secret)) {}

std::string SeatTickets::MakeSecret() {
    std::string made;
    // Each round adds 16 hex digits and 32 are needed, so two rounds give 16 random bytes.
    while (made.size() < 2 * kMinSecretBytes)
        made += fmt::format("{:016x}", SecureRandomUInt64());
    return made;
}

std::optional<std::string> SeatTickets::NewMatchUid(std::string_view prefix) const {
    if (!HasSecret())
        return std::string(prefix) + GameTool::GenerateRandomID(12, 15);
    std::string uid = std::string(prefix) + GameTool::GenerateRandomID(kRandomChars, kRandomChars + 1);
    // The mark covers the prefix too, so changing any part of the uid breaks it.
    const std::optional<std::string> mark = Code("match", uid, kMarkChars);
    if (!mark)
        return std::nullopt;
    return uid + *mark;
}

std::optional<bool> SeatTickets::Marked(std::string_view uid) const {
    // The length test keeps the subtraction below from wrapping around.
    if (!HasSecret() || uid.size() <= kMarkChars)
        return false;
    const std::string_view unmarked = uid.substr(0, uid.size() - kMarkChars);
    const std::optional<std::string> mark = Code("match", unmarked, kMarkChars);
    if (!mark)
        return std::nullopt;
    return EqualInConstantTime(uid.substr(unmarked.size()), *mark);
}

std::optional<std::string> SeatTickets::Invite(std::string_view uid, std::string_view user_id) const {
    const std::optional<bool> formed = Marked(uid);
    if (!formed)
        return std::nullopt;
    // A match without a mark has no tickets, so its bare uid is told.
    if (!*formed)
        return std::string(uid);
    const std::optional<std::string> ticket = TicketFor(uid, user_id);
    if (!ticket)
        return std::nullopt;
    return fmt::format("{}{}{}", uid, kSeparator, *ticket);
}

SeatTickets::Claim SeatTickets::Split(std::string_view told) {
    // The size test must come first, as it keeps the index in range. A uid of 20 characters gives
    // 37 in all, with the separator at index 20.
    if (told.size() > kTicketChars + 1 && told[told.size() - kTicketChars - 1] == kSeparator &&
        IsCode(told.substr(told.size() - kTicketChars)))
        return {std::string(told.substr(0, told.size() - kTicketChars - 1)),
                std::string(told.substr(told.size() - kTicketChars))};
    return {std::string(told), ""};
}

SeatTickets::Verdict SeatTickets::Judge(const Claim& claim, std::string_view user_id) const {
    if (!HasSecret())
        return Verdict::kAdmitted;
    // The ticket is made whatever the uid, so that a failing digest refuses every claim alike.
    const std::optional<bool> formed = Marked(claim.uid);
    const std::optional<std::string> ticket = TicketFor(claim.uid, user_id);
    if (!formed || !ticket)
        return Verdict::kNoDigest;
    if (!*formed)
        return claim.ticket.empty() ? Verdict::kAdmitted : Verdict::kUnknownMatch;
    return EqualInConstantTime(claim.ticket, *ticket) ? Verdict::kAdmitted : Verdict::kRefused;
}

// For example, "ab" with "c" gives "2:abc", but "a" with "bc" gives "1:abc".
std::optional<std::string> SeatTickets::TicketFor(std::string_view uid, std::string_view user_id) const {
    // The length keeps each pair of uid and user apart from every other.
    return Code("seat", fmt::format("{}:{}{}", uid.size(), uid, user_id), kTicketChars);
}

std::optional<std::string> SeatTickets::Code(std::string_view purpose, std::string_view message,
                                             size_t length) const {
    // The purpose keeps a mark from ever serving as a ticket.
    const std::optional<Digest> digest = KeyedDigest(secret, fmt::format("{}:{}", purpose, message));
    if (!digest)
        return std::nullopt;
    std::string code;
    // Uses one digest byte per character, so length must not exceed the digest's size. Byte 65
    // gives 65 % 62 = 3, which is 'D'.
    for (size_t i = 0; i < length; ++i)
        code += kCodeChars[(*digest)[i] % kCodeChars.size()];
    return code;
}

}  // namespace Vyrmane::Server
