/*
 * Covers the hub's social side: friends, challenges and watching, leaderboard, mail and the
 * player's profile. The stub backend is prepared first, the hub is opened, and `Open` then taps a
 * control and waits until its request is answered. Faults set on the backend stay until
 * `ClearFaults`, so a test clears them before it expects a normal reply. Challenges and watching
 * also need a real match server, which `MeetBob` runs as a child process, with `RawClient` playing
 * the other people.
 */
#include <fmt/core.h>

#include "accounts/records/friend_records.h"
#include "accounts/web/api_tool.h"
#include "client/game_client.h"
#include "core/content/card_data.h"
#include "menu/social/friend_panel.h"
#include "menu/social/leaderboard_panel.h"
#include "menu/social/mail_panel.h"
#include "menu/social/player_panel.h"
#include "menu_fixture.h"
#include "platform/dates.h"
#include "server/seat_tickets.h"
#include "support/match/raw_client.h"
#include "support/platform/child_process.h"

namespace Vyrmane::Testing {
namespace {

// Adds to the menu fixture the list access and the match server that these tests share.
class Social : public MenuTest {
protected:
    // Use `game.Tap` instead where the reply is stalled, since `Settle` would wait for it.
    void Open(std::string_view button) {
        game.Tap(button);
        Settle();
    }

    // Gives the visible rows of a list, in the order the search finds them. Rows that exist but
    // are switched off are dropped, so the size is what the player sees. The pointers belong to
    // the scene and must not be used after it is loaded again.
    template <class Line>
    std::vector<Line*> Rows(std::string_view list) {
        auto rows = game.Get(list).GetObject().FindAllInChildren<Line>();
        std::erase_if(rows, [](const Line* row) { return !row->IsActive(); });
        return rows;
    }

    /// Alice in the hub with her friend Bob online, who is connected to a real server.
    void MeetBob() {
        Backend().AddUser("bob", kPassword);
        Backend().MakeFriends(kUser, "bob");
        // A time far in the future keeps Bob online however late the test runs.
        Backend().EditUser("bob", [](StubUser& user) { user.last_online = INT64_C(4'000'000'000'000); });
        // The port is chosen before the server starts, because the game reads it from the network
        // data while the child process gets it on its command line.
        NetworkData::Get().port = FreeUdpPort();
        server.emplace("vyrmane-server",
                       std::vector<std::string>{"--port", std::to_string(NetworkData::Get().port)});
        // Empty scenes under the names a match may load: the tests need to see that the scene
        // changes, not an arena.
        Scenes::Get().Register("ArenaKunlun", [] {});
        Scenes::Get().Register("ArenaDonghai", [] {});
        Scenes::Get().Register("Game", [] {});
        SignInWeb();
        OpenHub();
        // Waits for the server's output, so that no test taps a friend's buttons before the server
        // has heard from the game.
        ASSERT_TRUE(game.PollUntil([&] { return server->HasPrinted("authentication"); }));
        Open("hub_friends");
    }

    /// Asks the matchmaker as someone who has searched for a while, and gives the answer.
    MatchmakingResult Search(RawClient& client, const std::string& group) {
        EXPECT_TRUE(game.PollUntil([&] { return client.IsConnected(); }));
        // Old answers are thrown away, so that the first one left belongs to this request.
        client.results.clear();
        client.Send(MessageName::kMatchmaking,
                    MsgMatchmaking{client.name, client.name, group, 2, 1000, true, 20});
        EXPECT_TRUE(game.PollUntil([&] { return !client.results.empty(); }));
        return client.results.at(0);
    }

    // Empty unless `MeetBob` ran. As a member of the derived class it is destroyed before the
    // fixture's game and backend.
    std::optional<ChildProcess> server;
};

TEST_F(Social, LocalAccountsSeeNoticesAndKeepTheirLooks) {
    SignInLocal();
    OpenHub();
    for (const auto& [button, panel] : {std::pair{"tab_leaderboard", "LeaderboardPanel"},
                                        {"tab_mail", "MailPanel"},
                                        {"hub_friends", "FriendPanel"}}) {
        game.Tap(button);
        game.Advance(0.5);
        EXPECT_TRUE(game.IsShown(std::string(panel) + "/local_notice")) << panel;
    }
    EXPECT_FALSE(game.CanTap("add_friend"));
    // An unset error shows that the panels did not even try a request that a local account cannot
    // make.
    EXPECT_EQ(ApiClient::Get()->GetLastError(), "") << "nothing was sent";
    game.Tap("FriendPanel/close");

    game.Tap("hub_avatar");
    game.Tap("change_avatar");
    EXPECT_FALSE(game.IsShown("PlayerPanel/account"));
    // Picks the third avatar. The check after the restart compares it with the third entry of the
    // data, so the panel has to list avatars in that order.
    game.Tap(Rows<UI::AvatarUI>("avatar_panel").at(2)->Node());
    game.Restart();
    SignInLocal();
    EXPECT_EQ(Profile().avatar, AvatarData::GetAll().at(2)->id);
}

TEST_F(Social, FriendsAreRequestedAcceptedAndRemoved) {
    Backend().AddUser("bob", kPassword);
    Backend().AddUser("carol", kPassword);
    // Carol's request is already waiting when Alice signs in, so accepting it needs no second
    // player.
    Backend().EditUser(kUser, [](StubUser& user) { user.friend_requests = {"carol"}; });
    SignInWeb();
    OpenHub();
    Open("hub_friends");

    game.Fill("friend_name", "nobody");
    Open("add_friend");
    EXPECT_NE(game.TextOf("FriendPanel/error"), "");
    game.Fill("friend_name", "bob");
    // A body that is not JSON carries no reason, and the panel must still say something.
    Backend().Answer("/users/friends/add", 502, "<html>");
    Open("add_friend");
    EXPECT_NE(game.TextOf("FriendPanel/error"), "") << "a failure without a reason is still shown";
    Backend().ClearFaults();
    Open("add_friend");
    // The faulted try never reached the stub's own handling, so Bob holds exactly one request.
    EXPECT_EQ(Backend().GetUser("bob").friend_requests, std::vector<std::string>{kUser});

    Open("requests_tab");
    Open("FriendLine/accept");
    Open("friends_tab");
    EXPECT_EQ(game.TextOf("FriendLine/username"), "carol");
    game.Fill("friend_name", "carol");
    Open("remove_friend");
    EXPECT_TRUE(Rows<UI::FriendLine>("friends").empty());
}

TEST_F(Social, AFriendIsOnlineForTenMinutesAndABadListShowsNothing) {
    SignInWeb();
    OpenHub();
    FriendResponse reply{kUser, "2026-03-01T12:00:00Z", {}, {}};
    // Measured from the reply's own server time of 12:00:00, the first friend was seen 599 seconds
    // ago and may be challenged. The second is at exactly 600 and counts as offline, as does the
    // third, whose date cannot be read.
    reply.friends = {{"<b>just</b>", "", "2026-03-01T11:50:01Z"},
                     {"late", "", "2026-03-01T11:50:00Z"},
                     {"odd", "", "soon"}};
    Backend().Answer("/users/friends/list", 200, ApiTool::ToJson(reply));
    Open("hub_friends");
    std::vector<bool> offered;
    for (const auto* row : Rows<UI::FriendLine>("friends"))
        offered.push_back(row->Require("challenge")->IsActive());
    EXPECT_EQ(offered, (std::vector{true, false, false}));

    // One reply is not JSON, the other is JSON with an unreadable time and an empty friend. Both
    // must also remove the three rows shown before.
    for (const char* garbage : {"<html>", R"({"server_time":"never","friends":[{}]})"}) {
        Backend().ClearFaults();
        Backend().Answer("/users/friends/list", 200, garbage);
        Open("friends_tab");
        EXPECT_TRUE(Rows<UI::FriendLine>("friends").empty());
    }

    // A picture and a list that are still on their way when the scene goes.
    Backend().ClearFaults();
    reply.friends = {{"face", Backend().Url("/art/face.png"), "2026-03-01T11:59:00Z"}};
    Backend().Answer("/users/friends/list", 200, ApiTool::ToJson(reply));
    // Only the picture is held back: the list arrives and makes its row, and the reload then
    // destroys that row while its picture is still awaited.
    Backend().Stall("/art/");
    Open("friends_tab");
    ASSERT_EQ(Rows<UI::FriendLine>("friends").size(), 1U);
    game.Load("Menu");
    Backend().ClearFaults();
    WaitForHub();
    // Counted before the friends are opened again, so a second request would have come from the
    // abandoned row or the reload.
    EXPECT_EQ(Backend().GetRequests("/art/").size(), 1U);
    Open("hub_friends");
    Backend().Stall("/users/friends/list");
    // A plain tap, because settling would wait for the list that is being stalled.
    game.Tap("friends_tab");
    game.Load("Menu");
    Backend().ClearFaults();
    WaitForHub();
}

TEST_F(Social, AChallengeMeetsTheFriendWhoChallengesBack) {
    MeetBob();
    game.Tap("FriendLine/challenge");
    RawClient bob(NetworkData::Get().port, "bob");
    MatchmakingResult match;
    // Alice's own request may reach the server after Bob's first one, so Bob asks again every
    // tenth of a second of game time, at most 200 times, until the matchmaker reports success.
    for (int attempt = 0; attempt < 200 && !match.success; ++attempt) {
        game.Advance(0.1);
        match = Search(bob, "bob-alice");
    }
    ASSERT_TRUE(WaitFor([] { return SceneNav::GetCurrentScene() != "Menu"; }));
    const std::string& told = Client::GameClient::Launch().game_settings.game_uid;
    // The two tickets differ as strings, and `MatchUid` reduces each to the match it belongs to,
    // which must be the same.
    EXPECT_EQ(Server::SeatTickets::MatchUid(told), Server::SeatTickets::MatchUid(match.game_uid));
    EXPECT_NE(told, match.game_uid) << "each is told a ticket of their own";
}

TEST_F(Social, AFriendsMatchCanBeWatched) {
    MeetBob();
    RawClient bob(NetworkData::Get().port, "bob");
    RawClient carol(NetworkData::Get().port, "carol");
    // The answer is ignored: there is no match until Carol searches as well, and her answer names
    // it.
    Search(bob, "");
    const MatchmakingResult match = Search(carol, "");

    game.Tap("FriendLine/watch");
    ASSERT_TRUE(WaitFor([] { return SceneNav::GetCurrentScene() != "Menu"; }));
    const Client::MatchLaunch& launch = Client::GameClient::Launch();
    // A watcher takes no seat and is given the bare match id, so it is compared without being
    // reduced first.
    EXPECT_EQ(launch.game_settings.game_uid, Server::SeatTickets::MatchUid(match.game_uid));
    EXPECT_EQ(launch.game_settings.game_type, GameType::Observer);
    EXPECT_EQ(launch.observe_user, "bob");
}

TEST_F(Social, EqualRatingsShareARankAndTheOwnLineShowsBeyondTheList) {
    // The default of eight matches makes the win rates easy to work out, and a permission of 1
    // marks an ordinary player.
    const auto player = [](std::string name, int elo, int victories, int matches = 8, int permission = 1) {
        UserData user;
        user.username = std::move(name);
        user.elo = elo;
        user.victories = victories;
        user.matches = matches;
        user.permission_level = permission;
        return user;
    };
    // Two entries must not be ranked: "admin" because of the higher permission and "new" for
    // having played no match, although both have the best ratings. "a" and "b" share rank 1, so
    // "c" follows as 3.
    std::vector users{player("c", 1400, 0),      player("a", 1500, 3),
                      player("b", 1500, 1),      player("admin", 2000, 8, 8, 10),
                      player("new", 1900, 0, 0), player(kUser, 1, 4)};
    // The fillers are rated from 1000 down to 901, all above Alice's 1. With a, b and c that puts
    // 103 players before her, so she is 104th and outside the hundred rows.
    for (int i = 0; i < 100; ++i)
        users.push_back(player("filler", 1000 - i, 0));
    SignInWeb();
    OpenHub();
    Backend().Answer("/users", 200, Json::Write(users));
    Open("tab_leaderboard");

    const auto text = [](const UI::RankLine* row) {
        return row->Require<Text>("ranking")->GetText() + row->GetUsername() +
               row->Require<Text>("winrate")->GetText();
    };
    const auto rows = Rows<UI::RankLine>("ranks");
    ASSERT_EQ(rows.size(), 100U);
    // Halves go to the even number: 3 of 8 is 37.5 and shows 38, while 1 of 8 is 12.5 and shows
    // 12.
    EXPECT_EQ(text(rows[0]) + " " + text(rows[1]) + " " + text(rows[2]), "1a38% 1b12% 3c0%");
    EXPECT_EQ(text(&game.Get<UI::RankLine>("my_line")), "104alice50%");

    // A first rating of 0 is still the first rank.
    Backend().ClearFaults();
    Backend().Answer("/users", 200, Json::Write(std::vector{player("zero", 0, 1), player("one", 0, 0)}));
    // Leaving the tab and coming back makes the board ask again.
    Open("tab_home");
    Open("tab_leaderboard");
    const auto zeros = Rows<UI::RankLine>("ranks");
    ASSERT_EQ(zeros.size(), 2U);
    EXPECT_EQ(text(zeros[0]) + " " + text(zeros[1]), "1zero12% 1one0%");
    // Alice is not in this reply, so there is no line of her own to show.
    EXPECT_FALSE(game.IsShown("my_line"));

    Backend().ClearFaults();
    Backend().Fail("/users", 500, "维护中");
    Open("tab_home");
    Open("tab_leaderboard");
    EXPECT_TRUE(Rows<UI::RankLine>("ranks").empty());
    EXPECT_FALSE(game.IsShown("LeaderboardPanel/empty")) << "a failure is not an empty board";
}

TEST(MailAge, RoundsToItsLargestUnit) {
    constexpr UnixMillis kMinute = 60'000, kDay = kMinute * 60 * 24;
    // With months of thirty days, 45 days are 1.5 months and round up to 2, and 90 minutes
    // likewise become 2 hours, while 29 days stay days. Less than a minute, or a time in the
    // future, reads as just now.
    const std::pair<UnixMillis, const char*> cases[] = {{45 * kDay, "2月前"},      {29 * kDay, "29天前"},
                                                        {90 * kMinute, "2小时前"}, {kMinute, "1分钟前"},
                                                        {30'000, "刚刚"},          {-kDay, "刚刚"}};
    for (const auto& [age, text] : cases)
        EXPECT_EQ(UI::MailLine::FormatAge(age), text);
}

TEST_F(Social, MailIsReadClaimedAndDeleted) {
    // This one has expired and must not be listed, which is why two rows are expected from three
    // mails.
    Backend().AddMail(kUser, {.title = "过期", .is_read = true, .expire_time = "2020-01-01T00:00:00Z"});
    Backend().AddMail(kUser, {.title = "旧信", .is_read = true});
    // The unreadable creation date must not keep the mail out of the list. The returned id is
    // needed later to make its deletion fail.
    const std::string gift = Backend().AddMail(
        kUser,
        {.title = "礼物", .attachment = {.coins = 100, .cards = {"nezha", "nezha"}}, .create_time = "odd"});
    SignInWeb();
    OpenHub();
    ASSERT_TRUE(WaitFor([&] { return game.IsShown("tab_mail/red_dot"); }));
    const int coins = Profile().coins;
    // Asks for the profile anew on each call, since claiming may replace it.
    const auto copies = [] {
        return Profile().GetCardQuantity("nezha", VariantData::GetDefault()->id, true);
    };
    const int copies_before = copies();

    Open("tab_mail");
    const auto rows = Rows<UI::MailLine>("mails");
    ASSERT_EQ(rows.size(), 2U);
    // Finds the row by its title, which must exist because the result is dereferenced unchecked.
    // The rows were collected once, so this is valid only while the list is not rebuilt.
    const auto open = [&](std::string_view title) {
        game.Tap((*std::ranges::find(rows, title, [](auto* row) { return row->GetMail().title; }))->Node());
        Settle();
    };
    open("旧信");
    Open("detail_back");
    EXPECT_EQ(UI::MailPanel::Get()->GetUnreadCount(), 1) << "a read mail is not counted again";
    open("礼物");
    Open("detail_back");
    EXPECT_FALSE(game.IsShown("tab_mail/red_dot"));
    // The gift was added last, so `back()` is that mail: reading it must be recorded at the
    // backend and not just on screen.
    EXPECT_TRUE(Backend().GetMails(kUser).back().is_read);
    open("礼物");
    EXPECT_EQ(UI::MailPanel::Get()->GetUnreadCount(), 0);
    // The same card twice counts as two cards.
    EXPECT_EQ(game.TextOf("detail_attachment"), "金币 x100 卡牌 x2 ");
    game.Tap("detail_delete");
    EXPECT_EQ(game.TextOf("detail_error"), "请先领取附件");

    // The status says success but the body cannot be read, so nothing may be taken as claimed.
    Backend().Answer("/mail/claim/", 200, "<html>");
    Open("detail_claim");
    EXPECT_EQ(game.TextOf("detail_error"), "领取失败");
    Backend().ClearFaults();
    Open("detail_claim");
    EXPECT_EQ(game.TextOf("detail_error"), "领取成功!");
    EXPECT_EQ(Profile().coins, coins + 100);
    EXPECT_EQ(copies(), copies_before + 2);

    // An empty reason makes the panel fall back to its own text.
    Backend().Fail("/mail/" + gift, 500, "");
    Open("detail_delete");
    EXPECT_EQ(game.TextOf("detail_error"), "删除失败");
    Backend().ClearFaults();
    Open("detail_delete");
    EXPECT_FALSE(game.IsShown("MailPanel/detail"));
    EXPECT_EQ(Rows<UI::MailLine>("mails").size(), 1U);

    // The second reply is valid JSON whose title is a number instead of a string. Either one must
    // leave neither old rows nor a red dot.
    for (const char* garbage : {"<html>", R"({"mails":[{"title":7}]})"}) {
        Backend().Answer("/mail/", 200, garbage);
        Open("tab_home");
        Open("tab_mail");
        EXPECT_TRUE(Rows<UI::MailLine>("mails").empty()) << garbage;
        EXPECT_FALSE(game.IsShown("tab_mail/red_dot"));
        Backend().ClearFaults();
    }
}

TEST_F(Social, TheProfileShowsItsFiguresAndChangesLooksEmailAndPassword) {
    // These records lead to the figures below: 25'500 xp shows level 26, one win in eight shows
    // 12%, and the two nezha entries differ only in variant, so they count as one card and the
    // total is 2.
    Backend().EditUser(kUser, [](StubUser& user) {
        user.validation_level = 0;
        user.xp = 25'500;
        user.matches = 8;
        user.victories = 1;
        user.defeats = 7;
        user.cards = {{"nezha", "", 2}, {"tianbing", "", 1}, {"nezha", "foil", 1}};
    });
    SignInWeb();
    OpenHub();
    game.Tap("hub_avatar");
    std::string figures;
    for (const char* figure : {"player_level", "winrate", "victories", "defeats", "cards_all"})
        figures += game.TextOf(std::string("PlayerPanel/") + figure) + " ";
    EXPECT_EQ(figures, fmt::format("26 12% 1 7 2 / {} ", CardData::GetAllDeckbuilding().size()));

    game.Tap("change_avatar");
    game.Tap(Rows<UI::AvatarUI>("avatar_panel").at(1)->Node());
    game.Tap("change_cardback");
    // Changed at the backend alone, after the profile was loaded, so 1234 can appear only if the
    // game fetches the profile again.
    Backend().EditUser(kUser, [](StubUser& user) { user.elo = 1234; });
    game.Tap(Rows<UI::CardbackUI>("cardback_panel").at(1)->Node());
    Settle();
    EXPECT_EQ(game.TextOf("PlayerPanel/elo"), "1234") << "the profile reloaded after the save is shown";
    EXPECT_EQ(Backend().GetUser(kUser).avatar, AvatarData::GetAll()[1]->id);
    EXPECT_EQ(Backend().GetUser(kUser).cardback, CardbackData::GetAll()[1]->id);

    game.Tap("account");
    Open("resend");
    EXPECT_EQ(Backend().GetRequests("/users/email/resend").size(), 1U);
    game.Advance(0.5);

    // The game still holds the unconfirmed profile at this point and learns of the new level only
    // by a reload.
    Backend().EditUser(kUser, [](StubUser& user) { user.validation_level = 1; });
    game.Tap("account");
    game.Tap("change_email");
    game.Fill("AccountEditor/email", "new@example.org");
    Open("AccountEditor/confirm");
    EXPECT_EQ(Profile().email, "new@example.org");
    game.Tap("account");
    EXPECT_FALSE(game.IsShown("resend")) << "a confirmed address needs no confirmation mail";

    game.Tap("change_password");
    // Fills in all three fields on each try, so no try depends on what the last one left in them.
    const auto change = [&](const char* previous, const char* again) {
        game.Fill("password_previous", previous);
        game.Fill("password_new", "new-secret");
        game.Fill("password_confirm", again);
        Open("AccountEditor/confirm");
    };
    // The repeated password differs, so no request may be sent. The next try has matching
    // passwords but a wrong previous one, which the backend has to refuse.
    change(kPassword, "typo");
    EXPECT_TRUE(Backend().GetRequests("/users/password").empty());
    change("wrong", "new-secret");
    EXPECT_NE(game.TextOf("edit_error"), "");
    change(kPassword, "new-secret");
    EXPECT_EQ(Backend().GetUser(kUser).password, "new-secret");
}

}  // namespace
}  // namespace Vyrmane::Testing
