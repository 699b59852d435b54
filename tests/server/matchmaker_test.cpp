/*
 * Sends searches to the matchmaker from named raw clients, reads the answers and takes the seats
 * they lead to. A player who waits hears of a match by asking again with refresh. Each partner is
 * told the match's uid with a ticket of their own, while lists and states show the bare uid, so
 * tests compare matches through SeatTickets::MatchUid. A search belongs to one connection, and
 * another one under the same name gets silence and not a refusal. Searches, names and formed
 * matches lapse with time, which app.Advance moves.
 */
#include "server_fixture.h"
#include "support/platform/broken_digests.h"

namespace Vyrmane::Testing {
namespace {

class Matchmaker : public ServerFixture {
protected:
    Matchmaker() { StartServer(); }

    // Fills in the client's own name, so Request leaves both names blank. Old results are cleared
    // first; if no answer comes, a default MatchmakingResult is returned, so tests that expect
    // silence check client.results itself.
    MatchmakingResult Ask(RawClient& client, MsgMatchmaking request) {
        request.user_id = request.username = client.name;
        client.results.clear();
        client.Send(MessageName::kMatchmaking, request);
        Sync(client);
        return client.results.empty() ? MatchmakingResult{} : client.results.back();
    }

    static MsgMatchmaking Request(std::string group, int elo, float time, bool refresh = false,
                                  int players = 2) {
        return {"", "", std::move(group), players, elo, refresh, time};
    }

    /// The first waits and the second forms their match: what the second was told.
    MatchmakingResult Pair(RawClient& waiting, RawClient& asking) {
        Ask(waiting, Request("", 0, 9));
        return Ask(asking, Request("", 0, 9));
    }

    // Counts one item per player, so a match of two gives 2. The list stays in client.matches for
    // a test to read on.
    size_t CountMatchesOf(RawClient& client, const std::string& name) {
        client.Send(MessageName::kMatchList, MsgMatchmakingList{name});
        Sync(client);
        return client.matches.value().items.size();
    }
};

TEST_F(Matchmaker, PairsByGroupSizeAndAWideningRatingWindow) {
    // The first two cases lie 400 apart. At a time of 4 the asker's window is not wider than 400,
    // at 4.01 it is, and the longer wait of the other player does not help. For the extreme
    // ratings the true difference does not fit in an int: wrapped around it would be -1 and look
    // like a close match.
    const struct {
        const char* what;
        MsgMatchmaking waiting, asking;
        bool paired;
    } cases[] = {
        {"the window is strict", Request("", 1000, 20), Request("", 1400, 4), false},
        {"just wide enough", Request("", 1000, 0), Request("", 1400, 4.01F), true},
        {"no window at first", Request("", 1000, 0), Request("", 1000, 0), false},
        {"unrated group", Request("u_x", 0, 0), Request("u_x", 9000, 0), true},
        {"another group", Request("code_a", 0, 9), Request("code_b", 0, 9), false},
        {"another size", Request("", 0, 9, false, 3), Request("", 0, 9), false},
        {"extreme ratings", Request("", INT_MIN, 99), Request("", INT_MAX, 99), false},
        {"no seats", Request("", 0, 9, false, -1), Request("", 0, 9, false, -1), false},
    };
    for (const auto& test : cases) {
        // Both clients are new in each case and quit at its end, so no search left from one case
        // can pair with the next.
        RawClient& waiting = Connect("a");
        RawClient& asking = Connect("b");
        Ask(waiting, test.waiting);
        EXPECT_EQ(Ask(asking, test.asking).success, test.paired) << test.what;
        Quit(waiting);
        Quit(asking);
    }
}

TEST_F(Matchmaker, ThePartnerLearnsOfTheMatchUntilItIsDropped) {
    RawClient& a = Connect("a");
    RawClient& b = Connect("b");
    EXPECT_EQ(Ask(a, Request("哪吒-杨戬", 0, 0)).players, 1);
    EXPECT_EQ(a.waiting->items.size(), 1U);

    const MatchmakingResult formed = Ask(b, Request("哪吒-杨戬", 0, 2));
    EXPECT_TRUE(formed.game_uid.starts_with("哪吒"));
    EXPECT_EQ(formed.server_url, "arena.example");
    EXPECT_EQ(Server::SeatTickets::MatchUid(Ask(a, Request("哪吒-杨戬", 0, 2, /*refresh=*/true)).game_uid),
              Server::SeatTickets::MatchUid(formed.game_uid));
    EXPECT_EQ(CountMatchesOf(a, "b"), 2U);
    EXPECT_EQ(CountMatchesOf(a, "c"), 0U);

    // The match is taken up once and left empty; 31 seconds later it is listed no more, and a
    // repeated search is no longer answered with it.
    Quit(Join("a", Ask(a, Request("哪吒-杨戬", 0, 2, /*refresh=*/true)).game_uid));
    app.Advance(31);
    EXPECT_EQ(CountMatchesOf(a, "b"), 0U);
    EXPECT_FALSE(Ask(a, Request("哪吒-杨戬", 0, 2, /*refresh=*/true)).success);
}

TEST_F(Matchmaker, AMatchedSeatGoesOnlyToThePlayerWhoWasToldOfIt) {
    RawClient& alice_searching = Connect("alice");
    const MatchmakingResult bobs = Pair(alice_searching, Connect("bob"));
    ASSERT_TRUE(bobs.success);

    // A stranger reads all that is listed, says hello as Alice and is the first at the match.
    RawClient& stranger = Connect("alice");
    ASSERT_EQ(CountMatchesOf(stranger, "alice"), 2U);
    const std::string uid = stranger.matches->items[0].game_uid;
    EXPECT_EQ(uid, Server::SeatTickets::MatchUid(bobs.game_uid));
    // Neither the bare uid, nor bob's ticket, nor a made-up one seats alice: a ticket holds only
    // for the name it was told to.
    for (const std::string& guess : {uid, bobs.game_uid, uid + "#AAAAAAAAAAAAAAAA"})
        stranger.Join(guess);
    Sync(stranger);
    EXPECT_TRUE(stranger.codes.empty());
    EXPECT_EQ(server->CountGames(), 0U);

    // Alice hears of the match from her own connection and sits down with what she was told.
    const MatchmakingResult alices = Ask(alice_searching, Request("", 0, 9, /*refresh=*/true));
    ASSERT_TRUE(alices.success);
    EXPECT_EQ(Server::SeatTickets::MatchUid(alices.game_uid), uid);
    EXPECT_NE(alices.game_uid, bobs.game_uid);
    RawClient& alice = Join("alice", alices.game_uid);
    RawClient& bob = Join("bob", bobs.game_uid);
    // Watching needs no ticket, only the bare uid that the list shows.
    RawClient& friend_of_bob = Join("carol", uid, 2, /*observer=*/true);
    EXPECT_EQ(alice.seat, 0);
    EXPECT_EQ(bob.seat, 1);
    EXPECT_EQ(friend_of_bob.seat, -1);

    // Tried again now that the match exists and alice is connected; had it worked, the resignation
    // below would end her match.
    stranger.Join(uid);
    alice.GetReady();
    bob.GetReady();
    ASSERT_TRUE(app.PollUntil([&] { return State(uid).HasStarted(); }));
    stranger.Act(GameAction::Resign);
    Sync(stranger);
    EXPECT_FALSE(State(uid).HasEnded());
    bob.Act(GameAction::Resign);
    ASSERT_TRUE(app.PollUntil([&] { return friend_of_bob.winner.has_value(); }));
    EXPECT_EQ(friend_of_bob.winner, alice.seat);
    EXPECT_TRUE(stranger.codes.empty());

    // Nothing that others can read holds a ticket.
    EXPECT_EQ(friend_of_bob.GetState()->game_uid + friend_of_bob.GetState()->settings.game_uid, uid + uid);
    for (const MatchmakingResult& told : {alices, bobs})
        EXPECT_FALSE(app.log.Contains(Server::SeatTickets::Split(told.game_uid).ticket));
}

TEST_F(Matchmaker, ASearchBelongsToTheConnectionThatStartedIt) {
    RawClient& carol = Connect("carol");
    RawClient& dave = Connect("dave");
    RawClient& stranger = Connect("carol");
    Ask(carol, Request("", 0, 9));
    Ask(stranger, Request("", 0, 9));
    EXPECT_TRUE(stranger.results.empty()) << "nobody else searches in her name while she does";

    const MatchmakingResult daves = Ask(dave, Request("", 0, 9));
    ASSERT_TRUE(daves.success);
    app.Advance(21);  // long enough for the pool to be emptied
    // Neither a new search nor a repeated one gets an answer: the pool is empty by now, but
    // carol's pairing still holds her name.
    for (const bool refresh : {false, true}) {
        Ask(stranger, Request("", 0, 9, refresh));
        EXPECT_TRUE(stranger.results.empty()) << refresh;
    }
    const MatchmakingResult carols = Ask(carol, Request("", 0, 9, /*refresh=*/true));
    ASSERT_TRUE(carols.success) << "her pairing is not cancelled";
    EXPECT_EQ(Server::SeatTickets::MatchUid(carols.game_uid), Server::SeatTickets::MatchUid(daves.game_uid));
    stranger.Join(Server::SeatTickets::MatchUid(carols.game_uid));
    EXPECT_EQ(Join("carol", carols.game_uid).seat, 0);
    EXPECT_TRUE(stranger.codes.empty());

    // Once her connection has gone, the name is free again, but her match is not told to another.
    Quit(carol);
    EXPECT_EQ(Ask(stranger, Request("", 0, 9, /*refresh=*/true)).players, 1);
    EXPECT_FALSE(stranger.results.back().success);
}

TEST_F(Matchmaker, ANameIsFreedOnceItsConnectionHasStoppedSearching) {
    RawClient& laptop = Connect("erin");
    RawClient& desktop = Connect("erin");
    RawClient& frank = Connect("frank");
    // A search that is repeated keeps its name past the emptying of the pool. At time 0 nobody is paired.
    for (int i = 0; i < 15; ++i) {
        // The first request starts the search and the rest keep it alive for thirty seconds, while
        // the desktop is turned away each time.
        Ask(laptop, Request("", 0, 0, /*refresh=*/i > 0));
        Ask(desktop, Request("", 0, 9));
        ASSERT_TRUE(desktop.results.empty()) << i;
        app.Advance(2);
    }

    // Her laptop stops searching but keeps its connection.
    app.Advance(16);
    // The laptop last asked 18 seconds ago, 2 in the loop and 16 here. The name is still held; two
    // seconds later, at 20, it is free.
    Ask(desktop, Request("", 0, 9));
    EXPECT_TRUE(desktop.results.empty()) << "a pause is not the end of a search";
    app.Advance(2);
    EXPECT_EQ(Ask(desktop, Request("", 0, 9)).players, 1);
    const MatchmakingResult franks = Ask(frank, Request("", 0, 9));
    ASSERT_TRUE(franks.success);
    const MatchmakingResult erins = Ask(desktop, Request("", 0, 9, /*refresh=*/true));
    ASSERT_TRUE(erins.success);
    EXPECT_EQ(Server::SeatTickets::MatchUid(erins.game_uid), Server::SeatTickets::MatchUid(franks.game_uid));
    Ask(laptop, Request("", 0, 9, /*refresh=*/true));
    EXPECT_TRUE(laptop.results.empty()) << "the desktop searches in her name now";

    // Told of its match, the desktop searches no more.
    app.Advance(20);
    EXPECT_EQ(Ask(laptop, Request("", 0, 9)).players, 1);
}

TEST_F(Matchmaker, WhileTheDigestFailsNoMatchIsFormedOrToldAndNobodyIsSeatedInOne) {
    RawClient& alice_searching = Connect("alice");
    const MatchmakingResult bobs = Pair(alice_searching, Connect("bob"));
    ASSERT_TRUE(bobs.success);
    const std::string uid = Server::SeatTickets::MatchUid(bobs.game_uid);
    {
        // Digests fail for as long as this object lives, so the block's end brings them back for
        // the last two checks.
        const BrokenDigests broken;
        // Bob's ticket is the right one, but it cannot be verified, so he is refused like anyone
        // else. The refusal does not spend it: the same ticket seats him after the block.
        EXPECT_FALSE(Join("bob", bobs.game_uid).seat);
        EXPECT_FALSE(Join("alice", uid).seat);
        EXPECT_EQ(server->CountGames(), 0U);
        Ask(alice_searching, Request("", 0, 9, /*refresh=*/true));
        EXPECT_TRUE(alice_searching.results.empty());

        RawClient& carol = Connect("carol");
        RawClient& dave = Connect("dave");
        Ask(carol, Request("", 0, 9));
        Ask(dave, Request("", 0, 9));
        EXPECT_TRUE(dave.results.empty());
        EXPECT_EQ(CountMatchesOf(dave, "dave"), 0U);
        const std::string problems = app.log.Problems();
        EXPECT_NE(problems.find("cannot be computed, so a match that a matchmaker formed cannot be told"),
                  std::string::npos)
            << problems;
        EXPECT_NE(problems.find("cannot be computed: no match is formed or told"), std::string::npos)
            << problems;
    }
    EXPECT_EQ(Join("bob", bobs.game_uid).seat, 0);
    EXPECT_TRUE(Ask(alice_searching, Request("", 0, 9, /*refresh=*/true)).success);
}

TEST_F(Matchmaker, NobodySearchesUnderAnotherName) {
    RawClient& client = Connect("a");
    // Sent without Ask, which would put the client's own name in place of b.
    client.Send(MessageName::kMatchmaking, MsgMatchmaking{"b", "b", "", 2, 0, false, 0});
    Sync(client);
    EXPECT_TRUE(client.results.empty());
    EXPECT_TRUE(client.waiting->items.empty());
}

}  // namespace
}  // namespace Vyrmane::Testing
