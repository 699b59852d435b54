// The game's records against the stand-in's own reading and writing of them, with the shipped content.

#include "accounts/records/collection_records.h"
#include "accounts/records/friend_records.h"
#include "platform/dates.h"
#include "web_fixture.h"

namespace Vyrmane::Testing {
namespace {

// Each test begins with alice signed in. `alice` keeps the values from before the test's requests,
// so it serves as the baseline for coins and packs.
class Endpoints : public WebTest {
protected:
    Endpoints() : WebTest(AssetPath("content")) { SignIn(); }

    // Loads the profile again on each call, so the tests see what the backend has stored.
    UserData Profile() { return *Await(api->LoadUserData()); }
};

TEST_F(Endpoints, CardsAreBoughtAndSold) {
    const UserData before = Profile();
    const UserCardData card{backend.GetCatalogue("cards").at(0), backend.GetCatalogue("variants").at(0)};
    // The account may own this card from the start, so the later count is relative.
    const int owned = before.GetCardQuantity(card.tid, card.variant);

    // Enough for the five copies, and far too little for the huge order further down.
    backend.EditUser("alice", [](StubUser& user) { user.coins = 100'000; });
    EXPECT_EQ(Post("/users/cards/buy/", BuyCardRequest{card.tid, card.variant, 5}).error, "");
    EXPECT_EQ(Post("/users/cards/sell/", BuyCardRequest{card.tid, card.variant, 1}).error, "");
    // Five bought and one sold leave four more than before.
    EXPECT_EQ(Profile().GetCardQuantity(card.tid, card.variant), owned + 4);
    // The argument is the number of copies to keep: at least four are owned here, and two remain.
    EXPECT_EQ(Post("/users/cards/sell/duplicate", SellDuplicateRequest{2}).error, "");
    EXPECT_EQ(Profile().GetCardQuantity(card.tid, card.variant), 2);
    // 1 << 30 is over a billion copies. At a price of just 2 the total is 2^31, which no longer
    // fits a 32-bit int, and the order must still be refused for want of coins.
    EXPECT_EQ(Post("/users/cards/buy/", BuyCardRequest{card.tid, card.variant, 1 << 30}).error, "金币不足");
    // Two copies are left, so selling three is one too many.
    EXPECT_EQ(Post("/users/cards/sell/", BuyCardRequest{card.tid, card.variant, 3}).error, "卡牌数量不足");
    // A pack request sent to the card address is turned down by its status.
    EXPECT_EQ(Post("/users/cards/buy/", BuyPackRequest{card.tid, 1}).status, 400);
}

TEST_F(Endpoints, EveryPackOpensIntoOwnedCards) {
    ASSERT_FALSE(alice.packs.empty());
    for (const StubItem& pack : alice.packs) {
        const auto cards =
            ApiTool::JsonToArray<UserCardData>(Post("/users/packs/open", OpenPackRequest{pack.tid}).data);
        ASSERT_FALSE(cards.empty()) << pack.tid;
        EXPECT_TRUE(Profile().HasCard(cards[0].tid, cards[0].variant));
        // Opening uses the pack up, and alice starts with one of each, so a second opening must
        // fail.
        EXPECT_FALSE(Post("/users/packs/open", OpenPackRequest{pack.tid}).success);
    }
    // `alice` still lists the packs that the loop has opened. Two bought on top of none make
    // exactly two.
    EXPECT_EQ(Post("/users/packs/buy/", BuyPackRequest{alice.packs[0].tid, 2}).error, "");
    EXPECT_EQ(Profile().GetPackQuantity(alice.packs[0].tid), 2);
}

TEST_F(Endpoints, StarterDecksAreOwnedAndDecksAndRewardsAreKept) {
    const UserData profile = Profile();
    ASSERT_FALSE(profile.decks.empty());
    EXPECT_TRUE(profile.HasDeckCards(profile.decks[0]));

    UserDeckData deck = profile.decks[0];
    deck.tid = "mine";
    // The reply is the whole deck list, with the new deck at its end.
    EXPECT_EQ(ApiTool::JsonToArray<UserDeckData>(Post("/users/deck/mine", deck).data).back(), deck);
    EXPECT_TRUE(Await(api->SendRequest(ApiClient::Url("/users/deck/", deck.tid), "DELETE")).success);
    // The deletion must leave the other decks as they were, in the same order.
    EXPECT_EQ(Profile().decks, profile.decks);

    const RewardGainRequest gain{backend.GetCatalogue("rewards").at(0)};
    EXPECT_EQ(Post("/users/rewards/gain/" + alice.id, gain).error, "");
    EXPECT_TRUE(Profile().HasReward(gain.reward));
}

TEST_F(Endpoints, AFriendRequestWaitsForItsAnswer) {
    backend.AddUser("bob", kPassword);
    EXPECT_EQ(Post("/users/friends/add", FriendAddRequest{"bob"}).error, "");
    // From here on the requests, and `Profile` too, are bob's.
    SignIn("bob");
    const auto list = ApiTool::JsonToValue<FriendResponse>(Get("/users/friends/list").data);
    EXPECT_EQ(list.friends_requests.at(0).username, "alice");
    // The last time online may not lie after the server's own clock in the same reply.
    EXPECT_LE(Dates::Parse(list.friends_requests[0].last_online_time).value(),
              Dates::Parse(list.server_time));
    // Adding the one who asked is how a request is accepted, so the same address serves both
    // sides.
    EXPECT_EQ(Post("/users/friends/add", FriendAddRequest{"alice"}).error, "");
    EXPECT_TRUE(Profile().HasFriend("alice"));
    EXPECT_EQ(Post("/users/friends/remove", FriendAddRequest{"alice"}).error, "");
    // Bob does the removing, and alice's list is checked: a friendship ends on both sides.
    EXPECT_TRUE(backend.GetUser("alice").friends.empty());
}

TEST_F(Endpoints, AccountChangesNeedTheirRights) {
    EXPECT_EQ(Post("/users/edit/" + alice.id, EditUserRequest{.avatar = "玄武"}).error, "");
    // The password reset below finds the account by this new address.
    EXPECT_EQ(Post("/users/email/edit/", EditEmailRequest{"a@b.c"}).error, "");
    EXPECT_EQ(Post("/users/password/edit/", EditPasswordRequest{kPassword, "second"}).error, "");
    EXPECT_EQ(Post("/users/password/reset", ResetPasswordRequest{"a@b.c"}).error, "");
    // The code exists only once the reset has been requested, so it is read from the backend after
    // that call.
    const ResetConfirmPasswordRequest confirm{"a@b.c", backend.GetUser("alice").reset_code, "third"};
    EXPECT_EQ(Post("/users/password/reset/confirm", confirm).error, "");
    EXPECT_EQ(backend.GetUser("alice").password, "third");
    // The expected status is 403 and not 401: the session outlives the password changes, but alice
    // lacks the right to set a level, even her own.
    EXPECT_EQ(Post("/users/permission/edit/" + alice.id, ChangePermissionRequest{10}).status, 403);

    backend.AddUser("admin", kPassword, StubBackend::kAdmin);
    SignIn("admin");
    EXPECT_EQ(Post("/users/permission/edit/" + alice.id, ChangePermissionRequest{5}).error, "");
    const UserData listed = ApiTool::JsonToArray<UserData>(Get("/users").data).at(0);
    // The level was set by the admin and the avatar by alice herself, and the same listing shows
    // both.
    EXPECT_EQ(listed.permission_level, 5);
    EXPECT_EQ(listed.avatar, "玄武");

    // Empties the whole catalogue, which is why the last check can expect a single deck.
    EXPECT_TRUE(Await(api->SendRequest(ApiClient::Url("/decks"), "DELETE")).success);
    EXPECT_EQ(Post("/decks/add", UserDeckData("d", "D")).error, "");
    EXPECT_EQ(backend.GetCatalogue("decks"), std::vector<std::string>{"d"});
}

TEST_F(Endpoints, MailIsReadClaimedOnceAndDeleted) {
    const std::string id =
        backend.AddMail("alice", {.title = "礼物", .attachment = {.coins = 50, .packs = {"p"}}});
    EXPECT_EQ(Await(api->GetUnreadMailCount()), 1);
    EXPECT_TRUE(Await(api->GetMailList()).value().mails.at(0).HasAttachment());
    EXPECT_EQ(Await(api->GetMail(id)).value().title, "礼物");
    // No call of its own marks the mail as read: between the two counts it is only listed and
    // opened.
    EXPECT_EQ(Await(api->GetUnreadMailCount()), 0);
    EXPECT_EQ(Await(api->ClaimMail(id)).value().claimed.coins, 50);
    // The second claim fails, and the coins below have grown by 50, not by 100.
    EXPECT_FALSE(Await(api->ClaimMail(id)));
    EXPECT_EQ(api->GetLastError(), "附件已经领取过了");
    EXPECT_EQ(Profile().coins, alice.coins + 50);
    EXPECT_TRUE(Await(api->DeleteMail(id)));
    EXPECT_FALSE(Await(api->GetMail(id)));
}

TEST_F(Endpoints, AnOrderIsPaidThroughItsUrl) {
    const ProductData product = Await(api->GetProducts()).value().at(0);
    // Used twice: for the normal order and for the bare reply at the end.
    const auto order = [&] {
        return Await(api->CreateTransaction(product.tid, product.coins, product.price, product.currency))
            .value();
    };
    const TransactionData pending = order();
    EXPECT_EQ(pending.status, "pending");
    EXPECT_EQ(api->GetLastPaymentMode(), "web");
    // Reading the payment mode clears it, so it cannot be taken for that of a later order. The URL
    // below works the same way.
    EXPECT_EQ(api->GetLastPaymentMode(), "");
    const std::string url = api->GetLastSteamUrl();
    EXPECT_EQ(api->GetLastSteamUrl(), "");
    EXPECT_EQ(Await(api->GetPaymentUrl(pending.tid)).value().url, url);

    // Fetching the URL stands for the buyer's payment and completes the order.
    EXPECT_TRUE(Await(api->SendGetRequest(url)).success);
    EXPECT_EQ(Await(api->GetTransaction(pending.tid)).value().status, "completed");
    // The payment status is asked for by the order id, while the transaction above goes by its
    // `tid`.
    EXPECT_EQ(Await(api->GetPaymentStatus(pending.steam_order_id)).value().status, "completed");
    EXPECT_EQ(Await(api->GetMyTransactions()).value().size(), 1U);
    EXPECT_EQ(Profile().coins, alice.coins + product.coins);

    // A reply with nothing but an id must still be read as an order, and status 201 must count as
    // success.
    backend.Answer("/purchase", 201, R"({"tid":"bare"})");
    EXPECT_EQ(order().tid, "bare");
}

}  // namespace
}  // namespace Vyrmane::Testing
