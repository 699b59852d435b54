/*
 * Sends the account client's calls to a stub backend and checks both ends: the request that went
 * out, and the result, error text, log and busy state that came back. Most tests sign in through
 * the fixture, queue an answer or a fault on the stub, then either await the task or settle the
 * client and read the stub's recorded requests. Where the stub cannot misbehave enough, a bare
 * socket server takes its place and is driven step by step from the same thread. Recorded requests
 * pile up until cleared, so tests that look at them depend on when that happens.
 */
#include <algorithm>
#include <stdexcept>
#include <utility>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "accounts/records/match_records.h"
#include "core/state/game.h"
#include "web_fixture.h"

namespace Vyrmane::Testing {
namespace {

using Requests = WebTest;

/// A bare listener on loopback: the test plays the server by hand, down to how it hangs up.
class RawServer {
public:
    // The port is left at zero, so the kernel picks a free one; getsockname then writes it back
    // into the address, and only after that can the URL be built. Both calls share the size
    // variable because getsockname takes it as input and output.
    RawServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(listening, generic, size) != 0 || listen(listening, 1) != 0 ||
            getsockname(listening, generic, &size) != 0)
            throw std::runtime_error("no listener on loopback");
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    // A copy would own the same descriptors and close them a second time.
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;
    ~RawServer() {
        Close();
        close(listening);
    }

    // The listening socket does not block, so accept returns -1 until a client has connected and
    // the poll simply tries again. Call it once per server: a second success would overwrite the
    // descriptor that Close needs.
    bool Accept(TestApp& app) {
        return app.PollUntil([&] { return (connection = accept(listening, nullptr, nullptr)) >= 0; });
    }

    /// The request's line and headers.
    std::string ReadHead(TestApp& app) {
        std::string head;
        app.PollUntil([&] {
            char bytes[1024];
            // MSG_DONTWAIT keeps the single thread free to drive the client between attempts. With
            // nothing to read recv returns -1, which the max below turns into an append of zero
            // bytes.
            const ssize_t count = recv(connection, bytes, sizeof bytes, MSG_DONTWAIT);
            head.append(bytes, std::max<ssize_t>(count, 0));
            // An empty line ends the headers. The whole text is searched, not just the latest
            // piece, because the four bytes may arrive split over two reads.
            return head.find("\r\n\r\n") != head.npos;
        });
        return head;
    }

    /// A reset ends the connection at once, as a crashed or refusing server does, in place of an orderly end.
    void Close(bool reset = false) {
        // Lets the destructor call Close again after a test has already hung up.
        if (connection < 0)
            return;
        if (reset) {
            // Lingering switched on with a timeout of zero makes close drop the connection with a
            // reset instead of the usual closing handshake. It has to be set before the close.
            const linger abrupt{.l_onoff = 1, .l_linger = 0};
            setsockopt(connection, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        }
        // Leaves -1 behind, so that a later Close does not touch a descriptor number the system
        // may have handed out again.
        close(std::exchange(connection, -1));
    }

    const std::string& Url() const { return url; }

private:
    const int listening = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int connection = -1;
    std::string url;
};

// The second player's name is not ASCII, so the match bodies also show that UTF-8 goes into the
// JSON unescaped. The game type is the caller's choice because it decides whether a match is
// reported at all.
Game MakeGame(GameType type) {
    Game game("m1", 2);
    game.settings.game_type = type;
    game.settings.game_mode = GameMode::Ranked;
    game.players[0].username = "alice";
    game.players[1].username = "鲍勃";
    return game;
}

// One table row per operation: run it, let the client settle, and compare the single request the
// stub saw. Ids go into the path as one escaped segment, so "a/b" becomes a%2Fb and cannot reach
// another route.
TEST_F(Requests, EachOperationSendsItsMethodPathTokenAndBody) {
    const Game game = MakeGame(GameType::Multiplayer);
    // A row without a body expects an empty one. That includes the GET given "{}", whose body is
    // dropped, while PATCH passes the same text on.
    const struct {
        std::function<void()> send;
        std::string line;
        std::string body = {};
    } cases[] = {
        {[&] { api->KeepOnline(); }, "GET /auth/keep"},
        {[&] { api->Validate(); }, "GET /auth/validate"},
        {[&] { api->SendGetVersion(); }, "GET /version"},
        {[&] { api->LoadUserData(); }, "GET /users/alice"},
        {[&] { api->LoadUserData("friends/list"); }, "GET /users/friends%2Flist"},
        {[&] { api->LoadUserData("../cards?a=#哪"); }, "GET /users/..%2Fcards%3Fa%3D%23%E5%93%AA"},
        {[&] { api->CreateMatch(game); }, "POST /matches/add",
         R"({"tid":"m1","players":["alice","鲍勃"],"mode":"ranked","ranked":true})"},
        {[&] { api->EndMatch(game, 1); }, "POST /matches/complete", R"({"tid":"m1","winner":"鲍勃"})"},
        {[&] { api->EndMatch(game, -1); }, "POST /matches/complete", R"({"tid":"m1","winner":""})"},
        {[&] { api->GetMailList(); }, "GET /mail/list"},
        {[&] { api->GetUnreadMailCount(); }, "GET /mail/unread"},
        {[&] { api->GetMail("a b"); }, "GET /mail/a%20b"},
        {[&] { api->ClaimMail("a/b"); }, "POST /mail/claim/a%2Fb"},
        {[&] { api->DeleteMail("../cards"); }, "DELETE /mail/..%2Fcards"},
        {[&] { api->GetProducts(); }, "GET /purchase/products"},
        {[&] { api->CreateTransaction("p", 60, 0.99F, "USD"); }, "POST /purchase/transactions",
         R"({"product_tid":"p","coins":60,"price":0.99,"currency":"USD","steam_order_id":"","steam_id":"",)"
         R"("client_language":""})"},
        {[&] { api->GetTransaction("t/1"); }, "GET /purchase/transactions/t%2F1"},
        {[&] { api->GetPaymentStatus("1&x=2"); }, "GET /purchase/status?orderid=1%26x%3D2"},
        {[&] { api->GetMyTransactions(); }, "GET /purchase/transactions"},
        {[&] { api->GetPaymentUrl("t"); }, "POST /purchase/transactions/payment-url",
         R"({"transaction_tid":"t"})"},
        {[&] { api->SendRequest(ApiClient::Url("/x"), "GET", "{}"); }, "GET /x"},
        {[&] { api->SendRequest(ApiClient::Url("/x"), "PATCH", "{}"); }, "PATCH /x", "{}"},
        {[&] {
             // The second argument of Url is escaped, turning "d 1" into d%201, while the body
             // keeps the id as it is and escapes only the quotes in the title.
             api->SendPostRequest(ApiClient::Url("/users/deck/", "d 1"),
                                  ApiTool::ToJson(UserDeckData("d 1", "\"甲\"")));
         },
         "POST /users/deck/d%201",
         R"({"tid":"d 1","title":"\"甲\"","hero":{"tid":"","variant":"","quantity":1},"cards":[]})"},
        // These log out first, and so carry no token.
        {[&] { api->Login("bob", "pw"); }, "POST /auth", R"({"email":"","username":"bob","password":"pw"})"},
        {[&] { api->Login("b@c.d", "pw"); }, "POST /auth",
         R"({"email":"b@c.d","username":"","password":"pw"})"},
        {[&] { api->Register("b@c.d", "bob", "pw"); }, "POST /users/register",
         R"({"email":"b@c.d","username":"bob","password":"pw","avatar":""})"},
        {[&] { api->RefreshLogin(); }, "POST /auth/refresh", R"({"refresh_token":""})"},
        {[&] { api->SteamLogin("76", "ticket"); }, "POST /auth/steam",
         R"({"steam_id":"76","steam_username":"","steam_avatar":"","auth_ticket":"ticket"})"},
    };
    SignIn();
    ASSERT_FALSE(api->access_token.empty());
    // The rows share one session and run in order. Those that log out stand last; a row that needs
    // the login must go above them.
    for (const auto& [send, line, body] : cases) {
        SCOPED_TRACE(line);
        // Drops the previous row's request, so that the count of one below concerns this row
        // alone.
        backend.ClearRequests();
        send();
        // Read after the call and before the reply: the login rows have cleared the token by now,
        // and a successful reply could set a new one that the request did not carry.
        const std::string token = api->access_token;
        Settle();
        const auto requests = backend.GetRequests();
        // Stops the test here on a mismatch, since the lines below index the first request.
        ASSERT_EQ(requests.size(), 1U);
        EXPECT_EQ(requests[0].method + " " + requests[0].target, line);
        EXPECT_EQ(requests[0].authorization, token);
        EXPECT_EQ(requests[0].content_type, "application/json");
        EXPECT_EQ(requests[0].body, body);
    }
}

// Signed out, each of these calls must finish with an empty result, or a count of zero, without
// touching the network. Signed in, the same holds for games that are not reported and for ids that
// cannot form a path segment.
TEST_F(Requests, GuardsAndUnusableIdsSendNothing) {
    EXPECT_FALSE(Await(api->LoadUserData("alice")));
    EXPECT_FALSE(Await(api->KeepOnline()));
    EXPECT_FALSE(Await(api->GetMailList()));
    EXPECT_EQ(Await(api->GetUnreadMailCount()), 0);
    EXPECT_FALSE(Await(api->GetMail("m")));
    EXPECT_FALSE(Await(api->ClaimMail("m")));
    EXPECT_FALSE(Await(api->DeleteMail("m")));
    EXPECT_FALSE(Await(api->CreateTransaction("p", 1, 1, "CNY")));
    EXPECT_FALSE(Await(api->GetTransaction("t")));
    EXPECT_FALSE(Await(api->GetMyTransactions()));
    EXPECT_FALSE(Await(api->GetPaymentUrl("t")));
    // Must come before SignIn, which clears the recorded requests and would hide a stray one.
    EXPECT_TRUE(backend.GetRequests().empty());

    SignIn();
    // Neither a peer-hosted nor a solo game is reported to the backend, even with a valid login.
    api->CreateMatch(MakeGame(GameType::HostP2P));
    api->EndMatch(MakeGame(GameType::Solo), 0);
    // Escaping does not help with these: dots are legal in a path, so "." and ".." would be
    // resolved as directory steps, and an empty id would address the parent path. They are refused
    // with a message instead.
    for (const char* id : {"", ".", ".."}) {
        EXPECT_FALSE(Await(api->LoadUserData(id)));
        EXPECT_FALSE(Await(api->DeleteMail(id)));
        EXPECT_EQ(api->GetLastError(), "名称或编号无效");
    }
    // A refused call must not leave the busy count raised, or everything that waits for the client
    // to settle would hang.
    EXPECT_FALSE(api->IsBusy());
    EXPECT_TRUE(backend.GetRequests().empty());
}

// A failed reply shows the body's error field if it has one. Only an empty body falls back to a
// text made from the status, with one wording for 5xx and another for 4xx; a body that is there
// but unreadable, or whose error is not a string, gives an empty error.
TEST_F(Requests, TheErrorTextComesFromTheBodyOrElseFromTheTransport) {
    const struct {
        int status;
        std::string body;
        bool success;
        std::string error;
    } cases[] = {{204, "", true, ""},
                 {200, R"({"error":"ignored"})", true, ""},
                 {403, R"({"error":"不行"})", false, "不行"},
                 {500, "", false, "服务器出错（500）"},
                 {503, "", false, "服务器出错（503）"},
                 {404, "", false, "服务器拒绝了请求（404）"},
                 {500, "<html>", false, ""},
                 {400, R"({"error":7})", false, ""},
                 {200, std::string(Http::kMaxBodyBytes + 1, ' '), false, "服务器回复过大，无法读取"}};
    for (const auto& [status, body, success, error] : cases) {
        backend.Answer("/x", status, body);
        const WebResponse response = Get("/x");
        EXPECT_EQ(response.success, success) << status;
        EXPECT_EQ(response.error, error) << status;
        EXPECT_EQ(api->GetLastError(), error);
        EXPECT_FALSE(api->IsBusy());
    }
}

// Three targets that must all fail with the same text for the player: a port nobody listens on, a
// scheme other than HTTP, and HTTPS spoken to a plain HTTP server.
TEST_F(Requests, UnreachableAndUnsafeTargetsFail) {
    // The temporary backend is destroyed at the end of this statement, which leaves a URL whose
    // port was just closed.
    const std::string closed = StubBackend().Url();
    for (const std::string& url :
         {closed, "file://" + AssetPath("content/gameplay.json"), "https://" + backend.Address()}) {
        const WebResponse response = Await(api->SendGetRequest(url));
        EXPECT_FALSE(response.success) << url;
        EXPECT_EQ(response.error, "无法连接服务器") << url;
        // For the file URL this shows that no file content came through.
        EXPECT_EQ(response.data, "");
    }
    EXPECT_TRUE(app.log.Contains("Couldn't connect to server")) << "the log keeps the detail";
    // The line break would end the Authorization header and start a second one, so a request with
    // such a token has to fail.
    api->access_token = "a\r\nX-Injected: 1";
    EXPECT_FALSE(Get("/version").success);
    EXPECT_FALSE(api->IsBusy());
}

TEST_F(Requests, AStallIsAbortedAfterTenSecondsAndBusyCountsEveryRequest) {
    // The stub holds this path without replying, which leaves the client's own time limit as the
    // only way out.
    backend.Stall("/slow");
    const auto slow = api->SendGetRequest(ApiClient::Url("/slow"));
    app.Advance(9.9);
    EXPECT_TRUE(slow.IsPending());
    // Starts at 9.9 seconds and is stopped at once. If stopping did not take it out of the count,
    // the client would still be busy at 10.0, when only the first request has reached its limit.
    api->SendGetRequest(ApiClient::Url("/slow")).Stop();
    // Stopping the second request must not clear the busy state while the first is still waiting.
    EXPECT_TRUE(api->IsBusy());
    app.Advance(0.1);
    ASSERT_TRUE(slow.IsDone());
    EXPECT_FALSE(slow.Result().success);
    EXPECT_EQ(slow.Result().error, "服务器没有回应，请求已取消");
    EXPECT_TRUE(app.log.Contains("Request aborted")) << "the log keeps the detail";
    EXPECT_FALSE(api->IsBusy());
}

// Read from a bare socket, because the listener drops a header without a value.
TEST_F(Requests, WithoutALoginTheAuthorizationHeaderIsSentEmpty) {
    RawServer server;
    api->SendGetRequest(server.Url());
    ASSERT_TRUE(server.Accept(app));
    const std::string head = server.ReadHead(app);
    // The match runs from the line break before the name to the one right after the colon, so a
    // header that is missing or carries any value fails it.
    EXPECT_NE(head.find("\r\nAuthorization:\r\n"), std::string::npos) << head;
}

// "Cannot connect" would send the player to check their own network for what is the server's fault.
TEST_F(Requests, AServerThatHangsUpWithoutAReplyWasReachedButDidNotAnswer) {
    const struct {
        const char* server;
        bool reads_the_request;
        bool resets;
        std::string detail;
    } cases[] = {
        // Whether the request is already in when the server closes decides between the next two details.
        {"closes at once", false, false, ""},
        {"reads the request and closes", true, false, "Server returned nothing"},
        {"reads the request and resets", true, true, "Failure when receiving data from the peer"},
    };
    // Each row gets a fresh server and therefore a fresh port, so no connection from the row
    // before can be reused.
    for (const auto& [what, reads_the_request, resets, detail] : cases) {
        SCOPED_TRACE(what);
        RawServer server;
        const auto task = api->SendGetRequest(server.Url());
        // Waiting for the connection first is what makes this "reached but did not answer";
        // hanging up earlier would test a failed connect.
        ASSERT_TRUE(server.Accept(app));
        if (reads_the_request)
            EXPECT_NE(server.ReadHead(app), "");
        server.Close(resets);
        const WebResponse response = Await(task);
        EXPECT_FALSE(response.success);
        // Zero stands for no HTTP status at all, since no reply line was read.
        EXPECT_EQ(response.status, 0);
        EXPECT_EQ(response.error, "服务器没有回复");
        EXPECT_EQ(api->GetLastError(), "服务器没有回复");
        // With an empty detail this only asks that the failure was logged for this URL.
        EXPECT_TRUE(app.log.Contains("GET " + server.Url() + ": " + detail)) << "the log keeps the detail";
        EXPECT_FALSE(api->IsBusy());
    }
}

// Destroying the client right after the call must neither cancel the request nor leave its task
// pending for whoever holds it.
TEST_F(Requests, ARequestOutlivesItsClient) {
    const auto task = api->Register("bob@example.com", "bob", kPassword);
    api->GetObject().Destroy();
    // The object is gone only after a step, so the null check has to follow it.
    app.Step();
    EXPECT_EQ(ApiClient::Get(), nullptr);
    EXPECT_TRUE(app.PollUntil([&] { return backend.HasUser("bob"); }));
    EXPECT_FALSE(task.IsPending());
}

// The near redirect leads to a route that needs a login, so its success shows that the token went
// along. The far one leads to a second backend, which must receive the request with no token.
TEST_F(Requests, TheTokenFollowsARedirectOnlyWithinTheHost) {
    StubBackend other;
    SignIn();
    backend.Answer("/near", 302, backend.Url("/auth/keep"));
    backend.Answer("/far", 302, other.Url("/version"));
    EXPECT_TRUE(Get("/near").success);
    EXPECT_TRUE(Get("/far").success);
    // Using at makes the test fail if the redirect did not arrive, instead of reading past an
    // empty list.
    EXPECT_EQ(other.GetRequests().at(0).authorization, "");
}

// The four bodies fail in different ways: not JSON, invalid UTF-8 inside a string, a word where a
// number belongs, and 100,000 nested arrays, which would exhaust the stack of a parser that
// recurses without a limit.
TEST_F(Requests, GarbageGivesNoProfileAndEmptyLists) {
    SignIn();
    for (const std::string& garbage : {std::string("<html>"), std::string("{\"id\":\"\xff\xfe\"}"),
                                       std::string(R"({"coins":"many"})"), std::string(100'000, '[')}) {
        backend.Answer("/", 200, garbage);
        EXPECT_FALSE(Await(api->LoadUserData()));
        EXPECT_NE(api->GetLastError(), "");
        EXPECT_EQ(Await(api->GetUnreadMailCount()), 0);
        // The list itself must be present and empty, unlike the profile, which is absent.
        EXPECT_TRUE(Await(api->GetProducts()).value().empty());
    }
}

// The same call is made first by a player, whose record is refused, and then by a server account,
// whose record is accepted and pays out when the match completes.
TEST_F(Requests, AServersMatchRecordRewardsThePlayers) {
    backend.AddUser("server", kPassword, StubBackend::kServer);
    const Game game = MakeGame(GameType::Multiplayer);
    SignIn();
    api->CreateMatch(game);
    Settle();
    EXPECT_TRUE(app.log.Contains("Match Started! False"));

    SignIn("server");
    api->CreateMatch(game);
    // The record must exist before the match can be completed, so the two requests may not
    // overlap.
    Settle();
    api->EndMatch(game, 0);
    Settle();
    EXPECT_TRUE(app.log.Contains("Match Completed! True"));
    const auto match = ApiTool::JsonToValue<MatchResponse>(Get("/matches/m1").data);
    EXPECT_TRUE(match.completed);
    EXPECT_EQ(match.udata.at(0).username, "alice");
    EXPECT_EQ(match.udata.at(0).reward.coins, StubBackend::kWinCoins);
    // The fixture's alice is a copy taken when the account was added, so it still holds the rating
    // from before the match.
    EXPECT_EQ(Await(api->LoadUserData("alice"))->elo, alice.elo + StubBackend::kEloStep);
}

}  // namespace
}  // namespace Vyrmane::Testing
