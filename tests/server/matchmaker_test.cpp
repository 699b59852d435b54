#include "server_fixture.h"

namespace Vyrmane::Testing {
namespace {

class Matchmaker : public ServerFixture {
protected:
    Matchmaker() { StartServer(); }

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

    size_t CountMatchesOf(RawClient& client, const std::string& name) {
        client.Send(MessageName::kMatchList, MsgMatchmakingList{name});
        Sync(client);
        return client.matches.value().items.size();
    }
};

TEST_F(Matchmaker, PairsByGroupSizeAndAWideningRatingWindow) {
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
    EXPECT_EQ(Ask(a, Request("哪吒-杨戬", 0, 2, /*refresh=*/true)).game_uid, formed.game_uid);
    EXPECT_EQ(CountMatchesOf(a, "b"), 2U);
    EXPECT_EQ(CountMatchesOf(a, "c"), 0U);

    Quit(Join("a", formed.game_uid));
    app.Advance(31);
    EXPECT_EQ(CountMatchesOf(a, "b"), 0U);
    EXPECT_FALSE(Ask(a, Request("哪吒-杨戬", 0, 2, /*refresh=*/true)).success);
}

TEST_F(Matchmaker, NobodySearchesUnderAnotherName) {
    RawClient& client = Connect("a");
    client.Send(MessageName::kMatchmaking, MsgMatchmaking{"b", "b", "", 2, 0, false, 0});
    Sync(client);
    EXPECT_TRUE(client.results.empty());
    EXPECT_TRUE(client.waiting->items.empty());
}

}  // namespace
}  // namespace Vyrmane::Testing
