#include "server/seat_tickets.h"

#include <gtest/gtest.h>

namespace Vyrmane::Testing {
namespace {

using Server::SeatTickets;

TEST(SeatTickets, OnlyTheSecretMakesAMatchOrATicket) {
    const SeatTickets ours("the secret of these servers");
    const SeatTickets theirs("the secret of other servers");
    const SeatTickets none;
    const std::string uid = ours.NewMatchUid("哪吒");
    EXPECT_TRUE(uid.starts_with("哪吒"));
    EXPECT_TRUE(ours.IsFormed(uid));
    EXPECT_FALSE(theirs.IsFormed(uid));
    EXPECT_FALSE(none.IsFormed(uid));
    EXPECT_FALSE(ours.IsFormed(std::string(uid).replace(6, 1, uid[6] == 'x' ? "y" : "x")));

    const std::string alices = ours.Invite(uid, "alice");
    const SeatTickets::Claim claim = SeatTickets::Split(alices);
    EXPECT_EQ(claim.uid, uid);
    EXPECT_EQ(claim.ticket.size(), SeatTickets::kTicketChars);
    const struct {
        const char* what;
        SeatTickets::Claim claim;
        std::string user;
        bool admitted;
    } cases[] = {
        {"her own ticket", claim, "alice", true},
        {"her ticket in another name", claim, "bob", false},
        {"no ticket", {uid, ""}, "alice", false},
        {"her ticket for another match", {ours.NewMatchUid(""), claim.ticket}, "alice", false},
        {"a match formed elsewhere", SeatTickets::Split(theirs.Invite(theirs.NewMatchUid(""), "x")), "alice",
         true},
        {"a uid of its own", {"m", ""}, "alice", true},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ours.Admits(test.claim, test.user), test.admitted) << test.what;

    EXPECT_EQ(none.Invite(uid, "alice"), uid);
    for (const std::string told : {"m", "m#", "m#short", "m#----------------"})
        EXPECT_EQ(SeatTickets::Split(told).uid, told);
}

}  // namespace
}  // namespace Vyrmane::Testing
