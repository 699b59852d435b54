// Matches, mail and the coin shop.

#include "platform/dates.h"
#include "platform/http.h"
#include "support/backend/stub_state.h"

namespace Vyrmane::Testing {

// These macros write and read each record under its member names, so renaming a member changes the
// JSON that clients see. Reading throws when a member is missing. They stand in the namespace of
// the records, outside `Stub`, because the JSON library finds the functions by argument-dependent
// lookup.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StubAttachment, coins, xp, cards, packs, avatars, cardbacks)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StubMail, id, receiver_id, sender, title, content, attachment, is_read,
                                   is_claimed, create_time, expire_time)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StubProduct, tid, name, description, coins, price, currency, active, order,
                                   steam_item_id)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StubOrder, tid, user_id, username, product_tid, coins, price, currency,
                                   status, payment_method, steam_order_id, steam_transaction_id,
                                   error_message, created_at, completed_at)

namespace Stub {
namespace {

// Prices are compared as floating point. Against a price of 6, 5.996 still matches and 5.99 does
// not.
constexpr double kPriceTolerance = 0.005;

// Null when there is no such match. The pointer leads into `state.matches`, so do not keep it
// across an insertion there.
StubMatch* FindMatch(State& state, const std::string& tid) {
    return FindIf(state.matches, [&](const StubMatch& match) { return match.tid == tid; });
}

// Takes exactly two names and a new id. The names need not belong to accounts; `CompleteMatch`
// passes over those that do not.
Json AddMatch(Call& call) {
    StubMatch match;
    match.tid = call.Text("tid");
    call.body.at("players").get_to(match.players);
    match.mode = call.Text("mode");
    match.ranked = call.body.at("ranked");
    Require(!match.tid.empty() && match.players.size() == 2, "Invalid match");
    Require(!FindMatch(call.state, match.tid), "Match already exists");
    call.state.matches.push_back(match);
    return Done();
}

// Needs `match.winner` to be set already. An empty winner is a draw: `won` and `lost` are both
// false, so the player gets the coins and experience of a loss, no rating change, and neither a
// victory nor a defeat.
StubMatchReward RewardPlayer(StubUser& user, const StubMatch& match) {
    const bool won = user.username == match.winner;
    const bool lost = !won && !match.winner.empty();
    // `won - lost` is 1, -1 or 0, so a ranked match moves the rating by 16, -16 or 0.
    StubMatchReward reward{user.username, won ? StubBackend::kWinCoins : StubBackend::kLossCoins,
                           won ? StubBackend::kWinXp : StubBackend::kLossXp,
                           match.ranked ? (won - lost) * StubBackend::kEloStep : 0};
    user.coins += reward.coins;
    user.xp += reward.xp;
    user.elo += reward.elo;
    user.matches += 1;
    user.victories += won;
    user.defeats += lost;
    return reward;
}

Json CompleteMatch(Call& call) {
    StubMatch& match = Found(FindMatch(call.state, call.Text("tid")), "对局");
    const std::string winner = call.Text("winner");
    // Lets a match pay out once; a second report would credit both players again.
    Require(!match.completed, "Match already completed");
    Require(winner.empty() || Contains(match.players, winner), "The winner did not play");
    match.completed = true;
    // Set ahead of the loop, since `RewardPlayer` reads the winner from the match.
    match.winner = winner;
    for (const std::string& name : match.players) {
        if (StubUser* user = call.state.FindUser(name))
            match.rewards.push_back(RewardPlayer(*user, match));
    }
    return Done();
}

// `udata` is built from the stored rewards, so it stays empty until the match is completed. In a
// draw both players have rank 1.
Json GetMatch(Call& call) {
    const StubMatch& match = Found(FindMatch(call.state, call.id), "对局");
    Json udata = Json::array();
    for (const StubMatchReward& reward : match.rewards) {
        udata.push_back({{"username", reward.username},
                         {"rank", match.winner.empty() || match.winner == reward.username ? 1 : 2},
                         {"reward", {{"coins", reward.coins}, {"xp", reward.xp}, {"elo", reward.elo}}}});
    }
    return {{"tid", match.tid},
            {"players", match.players},
            {"winner", match.winner},
            {"completed", match.completed},
            {"udata", udata}};
}

// Mail of another player gets the same answer as mail that does not exist.
StubMail& OwnMail(Call& call) {
    return Found(
        FindIf(call.state.mails,
               [&](const StubMail& mail) { return mail.id == call.id && mail.receiver_id == call.user->id; }),
        "邮件");
}

Json ListMail(Call& call) {
    Json mails = Json::array();
    for (const StubMail& mail : call.state.mails) {
        if (mail.receiver_id == call.user->id)
            mails.push_back(mail);
    }
    return {{"mails", mails}};
}

Json CountUnread(Call& call) {
    return {{"unread", std::ranges::count_if(call.state.mails, [&](const StubMail& mail) {
                 return mail.receiver_id == call.user->id && !mail.is_read;
             })}};
}

// Fetching a single mail marks it as read, although the request is a GET; listing does not.
Json ReadMail(Call& call) {
    StubMail& mail = OwnMail(call);
    mail.is_read = true;
    return mail;
}

// All checks come before the first change, so a refused claim leaves the mail unread and the goods
// ungiven. Claiming also counts as reading.
Json ClaimMail(Call& call) {
    StubMail& mail = OwnMail(call);
    const auto expiry = Dates::Parse(mail.expire_time);
    // Compares the JSON forms, so an attachment counts as empty when every member in its macro
    // above has the default value.
    Require(Json(mail.attachment) != Json(StubAttachment{}), "这封邮件没有附件");
    Require(!mail.is_claimed, "附件已经领取过了");
    // A mail whose time does not parse never expires. One that expires at this very moment can
    // still be claimed.
    Require(!expiry || *expiry >= call.state.Now(), "这封邮件已过期");
    mail.is_read = mail.is_claimed = true;
    call.state.GiveGoods(*call.user, mail.attachment);
    return {{"message", "Attachment claimed"}, {"claimed", mail.attachment}};
}

Json DeleteMail(Call& call) {
    auto& mails = call.state.mails;
    // Turns the address of the element into its index. This works because `OwnMail` refers into
    // this same vector, whose elements are contiguous. Mail that is not found is refused before
    // anything is erased.
    mails.erase(mails.begin() + (&OwnMail(call) - mails.data()));
    return Done();
}

// Escaping keeps the id within one path segment; `Dispatch` undoes it before `Pay` looks the order
// up.
std::string PaymentUrl(const State& state, const StubOrder& order) {
    return state.url + "/pay/" + Http::Escape(order.steam_order_id);
}

// Looks up by the order's own id and for its buyer only, unlike `StoreOrder`.
StubOrder& OwnOrder(Call& call, const std::string& tid) {
    return Found(
        FindIf(call.state.orders,
               [&](const StubOrder& order) { return order.tid == tid && order.user_id == call.user->id; }),
        "订单");
}

// Searches by the store's id and whatever the owner, because the routes that use it are open to
// anyone and have no `call.user`.
StubOrder& StoreOrder(State& state, const std::string& id) {
    return Found(FindIf(state.orders, [&](const StubOrder& order) { return order.steam_order_id == id; }),
                 "订单");
}

// Lists inactive products too, though `CreateOrder` refuses to sell them.
Json ListProducts(Call& call) {
    return call.state.products;
}

// Records an order without crediting coins; those come when it is paid. The client must repeat the
// coins, currency and price of the product, so one with an outdated price is refused.
Json CreateOrder(Call& call) {
    const std::string product_tid = call.Text("product_tid");
    const StubProduct& product =
        Found(FindIf(call.state.products,
                     [&](const StubProduct& sold) { return sold.active && sold.tid == product_tid; }),
              "商品");
    Require(call.Int("coins") == product.coins && call.Text("currency") == product.currency &&
                std::abs(call.body.at("price").get<double>() - product.price) < kPriceTolerance,
            "The order does not match the product");
    StubOrder order;
    order.tid = call.state.NewId("order-");
    order.user_id = call.user->id;
    order.username = call.user->username;
    // The terms are copied into the order, so replacing the products later does not alter it.
    order.product_tid = product.tid;
    order.coins = product.coins;
    order.price = product.price;
    order.currency = product.currency;
    order.steam_order_id = call.Text("steam_order_id");
    // An id sent by the client is kept; an empty one is replaced, so that `StoreOrder` has
    // something to find.
    if (order.steam_order_id.empty())
        order.steam_order_id = call.state.NewId("9000");
    order.created_at = FormatTime(call.state.Now());
    call.state.orders.push_back(order);
    // In "client" mode the URL is left empty, though `GetPaymentUrl` still gives one.
    return {{"transaction", order},
            {"steam_url", call.state.payment_mode == "client" ? "" : PaymentUrl(call.state, order)},
            {"payment_mode", call.state.payment_mode}};
}

Json ListOrders(Call& call) {
    Json orders = Json::array();
    for (const StubOrder& order : call.state.orders) {
        if (order.user_id == call.user->id)
            orders.push_back(order);
    }
    return orders;
}

Json GetOrder(Call& call) {
    return OwnOrder(call, call.id);
}

Json GetPaymentUrl(Call& call) {
    const StubOrder& order = OwnOrder(call, call.Text("transaction_tid"));
    return {{"url", PaymentUrl(call.state, order)}, {"order_id", order.steam_order_id}};
}

Json GetPaymentStatus(Call& call) {
    // The id comes from the query, which `Dispatch` cuts off before routing, so it is read from
    // the full target. A missing one becomes empty and matches no order made by `CreateOrder`.
    const StubOrder& order = StoreOrder(call.state, Http::FindQuery(call.target, "orderid").value_or(""));
    return {{"status", order.status}, {"steam_status", order.status == "completed" ? "Succeeded" : "Init"}};
}

/// Stands in for the payment page: a visit pays.
Json Pay(Call& call) {
    StubOrder& order = StoreOrder(call.state, call.id);
    // The same step as `StubBackend::PayOrder`, so a test may pay either way.
    call.state.Pay(order);
    return {{"status", order.status}};
}

}  // namespace

Routes ServiceRoutes() {
    constexpr int kPlayer = StubBackend::kPlayer;
    return {
        {"POST", "/matches/add", StubBackend::kServer, AddMatch},
        {"POST", "/matches/complete", StubBackend::kServer, CompleteMatch},
        {"GET", "/matches/*", kPlayer, GetMatch},
        {"GET", "/mail/list", kPlayer, ListMail},
        {"GET", "/mail/unread", kPlayer, CountUnread},
        {"GET", "/mail/*", kPlayer, ReadMail},
        {"POST", "/mail/claim/*", kPlayer, ClaimMail},
        {"DELETE", "/mail/*", kPlayer, DeleteMail},
        {"GET", "/purchase/products", kAnyone, ListProducts},
        {"POST", "/purchase/transactions", kPlayer, CreateOrder},
        {"GET", "/purchase/transactions", kPlayer, ListOrders},
        {"GET", "/purchase/transactions/*", kPlayer, GetOrder},
        {"POST", "/purchase/transactions/payment-url", kPlayer, GetPaymentUrl},
        {"GET", "/purchase/status", kAnyone, GetPaymentStatus},
        {"GET", "/pay/*", kAnyone, Pay},
    };
}

}  // namespace Stub
}  // namespace Vyrmane::Testing
