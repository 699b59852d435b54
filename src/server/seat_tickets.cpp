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
    while (made.size() < 2 * kMinSecretBytes)
        made += fmt::format("{:016x}", SecureRandomUInt64());
    return made;
}

std::string SeatTickets::NewMatchUid(std::string_view prefix) const {
    if (!HasSecret())
        return std::string(prefix) + GameTool::GenerateRandomID(12, 15);
    std::string uid = std::string(prefix) + GameTool::GenerateRandomID(kRandomChars, kRandomChars + 1);
    return uid + Code("match", uid, kMarkChars);
}

bool SeatTickets::IsFormed(std::string_view uid) const {
    if (!HasSecret() || uid.size() <= kMarkChars)
        return false;
    const std::string_view unmarked = uid.substr(0, uid.size() - kMarkChars);
    return EqualInConstantTime(uid.substr(unmarked.size()), Code("match", unmarked, kMarkChars));
}

std::string SeatTickets::Invite(std::string_view uid, std::string_view user_id) const {
    if (!IsFormed(uid))
        return std::string(uid);
    return fmt::format("{}{}{}", uid, kSeparator, TicketFor(uid, user_id));
}

SeatTickets::Claim SeatTickets::Split(std::string_view told) {
    if (told.size() > kTicketChars + 1 && told[told.size() - kTicketChars - 1] == kSeparator &&
        IsCode(told.substr(told.size() - kTicketChars)))
        return {std::string(told.substr(0, told.size() - kTicketChars - 1)),
                std::string(told.substr(told.size() - kTicketChars))};
    return {std::string(told), ""};
}

bool SeatTickets::Admits(const Claim& claim, std::string_view user_id) const {
    return !IsFormed(claim.uid) || EqualInConstantTime(claim.ticket, TicketFor(claim.uid, user_id));
}

std::string SeatTickets::TicketFor(std::string_view uid, std::string_view user_id) const {
    // The length keeps each pair of uid and user apart from every other.
    return Code("seat", fmt::format("{}:{}{}", uid.size(), uid, user_id), kTicketChars);
}

std::string SeatTickets::Code(std::string_view purpose, std::string_view message, size_t length) const {
    const Digest digest = KeyedDigest(secret, fmt::format("{}:{}", purpose, message));
    std::string code;
    for (size_t i = 0; i < length; ++i)
        code += kCodeChars[digest[i] % kCodeChars.size()];
    return code;
}

}  // namespace Vyrmane::Server
