/*
 * Checks how a `SeatTickets` treats uids and tickets made with its own secret, with another or
 * with none, and then what is left of that while the keyed digest fails. A uid from `NewMatchUid`
 * goes through `Invite`, `Split` takes the result apart into uid and ticket, and `Judge` gives its
 * verdict on that claim for a user name.
 */
#include "server/seat_tickets.h"

#include <gtest/gtest.h>

#include "platform/keyed_digest.h"
#include "support/platform/broken_digests.h"

namespace Vyrmane::Testing {
namespace {

using Server::SeatTickets;
using Verdict = SeatTickets::Verdict;

TEST(SeatTickets, OnlyTheSecretMakesAMatchOrATicket) {
    const SeatTickets ours("the secret of these servers");
    const SeatTickets theirs("the secret of other servers");
    const SeatTickets none;
    const std::string uid = ours.NewMatchUid("哪吒").value();
    EXPECT_TRUE(uid.starts_with("哪吒"));
    EXPECT_TRUE(ours.IsFormed(uid));
    EXPECT_FALSE(theirs.IsFormed(uid));
    EXPECT_FALSE(none.IsFormed(uid));
    // The title takes six bytes in UTF-8, so index 6 is the first byte after it. Choosing between
    // "x" and "y" makes sure that the byte really changes.
    EXPECT_FALSE(ours.IsFormed(std::string(uid).replace(6, 1, uid[6] == 'x' ? "y" : "x")));

    const std::string alices = ours.Invite(uid, "alice").value();
    const SeatTickets::Claim claim = SeatTickets::Split(alices);
    EXPECT_EQ(claim.uid, uid);
    EXPECT_EQ(claim.ticket.size(), SeatTickets::kTicketChars);
    const struct {
        const char* what;
        SeatTickets::Claim claim;
        std::string user;
        Verdict verdict;
    } cases[] = {
        {"her own ticket", claim, "alice", Verdict::kAdmitted},
        {"her ticket in another name", claim, "bob", Verdict::kRefused},
        {"no ticket", {uid, ""}, "alice", Verdict::kRefused},
        {"her ticket for another match",
         {ours.NewMatchUid("").value(), claim.ticket},
         "alice",
         Verdict::kRefused},
        {"a ticket that another secret made",
         SeatTickets::Split(theirs.Invite(theirs.NewMatchUid("").value(), "alice").value()), "alice",
         Verdict::kUnknownMatch},
        {"a made-up ticket", {"m", "AAAAAAAAAAAAAAAA"}, "alice", Verdict::kUnknownMatch},
        {"a uid of its own", {"m", ""}, "alice", Verdict::kAdmitted},
    };
    // The uid "m" bears no mark: with a ticket its match is unknown, without one it is a match of
    // the player's own.
    for (const auto& test : cases)
        EXPECT_EQ(ours.Judge(test.claim, test.user), test.verdict) << test.what;
    for (const auto& test : cases)
        EXPECT_EQ(none.Judge(test.claim, test.user), Verdict::kAdmitted) << "without a secret: " << test.what;

    EXPECT_EQ(none.Invite(uid, "alice"), uid);
    // Text in which `Split` finds no ticket comes back whole as the uid, with its "#".
    for (const std::string told : {"m", "m#", "m#short", "m#----------------"})
        EXPECT_EQ(SeatTickets::Split(told).uid, told);
}

TEST(SeatTickets, WhenTheDigestFailsNothingIsMadeAndNobodyIsAdmitted) {
    const SeatTickets ours("the secret of these servers");
    const std::string uid = ours.NewMatchUid("").value();
    // Both are made before the digest breaks, since neither can be made afterwards.
    const SeatTickets::Claim alices = SeatTickets::Split(ours.Invite(uid, "alice").value());
    ASSERT_TRUE(KeyedDigestWorks());

    const BrokenDigests broken;
    EXPECT_FALSE(KeyedDigestWorks());
    EXPECT_FALSE(ours.NewMatchUid("").has_value());
    EXPECT_FALSE(ours.Invite(uid, "alice").has_value());
    // Whether a uid was formed here is not known either, and even one too short for a mark waits.
    for (const SeatTickets::Claim& claim : {alices, SeatTickets::Claim{uid, ""},
                                            SeatTickets::Claim{"co1234567", ""}, SeatTickets::Claim{"m", ""}})
        EXPECT_EQ(ours.Judge(claim, "alice"), Verdict::kNoDigest) << claim.uid;
    EXPECT_EQ(SeatTickets().Judge({uid, ""}, "alice"), Verdict::kAdmitted) << "nothing to compute";
}

}  // namespace
}  // namespace Vyrmane::Testing
