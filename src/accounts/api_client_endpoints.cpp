/*
 * Turns the backend's paths for match records, mail and the coin shop into typed calls. A call
 * builds its url and, where needed, a JSON body, waits for the reply and has `ReadObject` or
 * `ReadArray` convert it. Calls that need a live login go through `SendIfConnected`, whose unsent
 * failure reads like any other failed reply. `CreateTransaction` also leaves state behind: the
 * Steam url and payment mode, which are fetched separately.
 */
#include "accounts/api_client.h"
#include "accounts/records/match_records.h"
#include "core/state/game.h"
#include "platform/log.h"

namespace Vyrmane {
namespace {

using WebRequest::METHOD_DELETE;
using WebRequest::METHOD_POST;

// The body of a failed request is not parsed, so an error reply cannot pass for a record.
template <Record T>
std::optional<T> ReadObject(const WebResponse& response) {
    return response.success ? response.GetData<T>() : std::nullopt;
}

// The `optional` keeps a successful reply with an empty list apart from a failed request.
template <Record T>
std::optional<std::vector<T>> ReadArray(const WebResponse& response) {
    return response.success ? std::optional(ApiTool::JsonToArray<T>(response.data)) : std::nullopt;
}

// A seat without a player gives an empty name. `EndMatch` passes its `winner_id` through here,
// which is -1 for a draw.
std::string NameOfSeat(const Game& game, int player_id) {
    const Player* player = game.GetPlayer(player_id);
    return player ? player->username : "";
}

}  // namespace

void ApiClient::CreateMatch(const Game& game) {
    if (game.settings.game_type != GameType::Multiplayer)
        return;
    // The request is turned into JSON before anything is sent, so the report does not need `game`
    // to outlive the wait for the reply.
    const AddMatchRequest request{.tid = game.game_uid,
                                  .players = {NameOfSeat(game, 0), NameOfSeat(game, 1)},
                                  .mode = game.settings.GetGameModeId(),
                                  .ranked = game.settings.IsRanked()};
    ReportMatch("/matches/add", ApiTool::ToJson(request), "Match Started! ");
}

void ApiClient::EndMatch(const Game& game, int winner_id) {
    if (game.settings.game_type != GameType::Multiplayer)
        return;
    const CompleteMatchRequest request{.tid = game.game_uid, .winner = NameOfSeat(game, winner_id)};
    ReportMatch("/matches/complete", ApiTool::ToJson(request), "Match Completed! ");
}

// The strings are taken by value because the coroutine uses `log_text` after its wait, when a
// caller's string could be gone. The report goes out even without `IsConnected`.
Task<> ApiClient::ReportMatch(std::string path, std::string json_data, std::string log_text) {
    const WebResponse response = co_await SendPostRequest(Url(path), std::move(json_data));
    Log::Info("{}{}", log_text, ApiTool::FormatBool(response.success));
}

Task<std::optional<MailListResponse>> ApiClient::GetMailList() {
    co_return ReadObject<MailListResponse>(co_await SendIfConnected(Url("/mail/list")));
}

Task<int> ApiClient::GetUnreadMailCount() {
    const auto reply = ReadObject<MailUnreadResponse>(co_await SendIfConnected(Url("/mail/unread")));
    // 0 can mean no unread mail as well as a request that failed or was not sent.
    co_return reply ? reply->unread : 0;
}

Task<std::optional<MailData>> ApiClient::GetMail(std::string mail_id) {
    co_return ReadObject<MailData>(co_await SendIfConnected(Url("/mail/", mail_id)));
}

Task<std::optional<MailClaimResponse>> ApiClient::ClaimMail(std::string mail_id) {
    co_return ReadObject<MailClaimResponse>(
        co_await SendIfConnected(Url("/mail/claim/", mail_id), METHOD_POST));
}

// The path is the same as in `GetMail`. Only the method makes this a deletion, and the default
// would fetch the mail instead.
Task<bool> ApiClient::DeleteMail(std::string mail_id) {
    const WebResponse response = co_await SendIfConnected(Url("/mail/", mail_id), METHOD_DELETE);
    co_return response.success;
}

Task<std::optional<std::vector<ProductData>>> ApiClient::GetProducts() {
    co_return ReadArray<ProductData>(co_await SendGetRequest(Url("/purchase/products")));
}

Task<std::optional<GetPaymentStatusResponse>> ApiClient::GetPaymentStatus(std::string order_id) {
    // The order id is part of the query, not a path segment, so it is escaped here: a bare `&` in
    // it would begin another parameter.
    co_return ReadObject<GetPaymentStatusResponse>(
        co_await SendGetRequest(Url("/purchase/status?orderid=") + Http::Escape(order_id)));
}

Task<std::optional<TransactionData>> ApiClient::CreateTransaction(std::string product_tid, int coins,
                                                                  float price, std::string currency,
                                                                  std::string steam_order_id) {
    const CreateTransactionRequest request{.product_tid = std::move(product_tid),
                                           .coins = coins,
                                           .price = price,
                                           .currency = std::move(currency),
                                           .steam_order_id = std::move(steam_order_id)};
    const WebResponse response =
        co_await SendIfConnected(Url("/purchase/transactions"), METHOD_POST, ApiTool::ToJson(request));
    // A failed request skips this block, so the two stored values stay as they were, and the last
    // read gives nothing either.
    if (const auto reply = ReadObject<CreateTransactionResponse>(response)) {
        last_steam_url = reply->steam_url;
        last_payment_mode = reply->payment_mode;
        // A reply without an order inside falls through, and the same body is then read as the
        // order itself.
        if (reply->transaction)
            co_return reply->transaction;
    }
    // A backend may also answer with the bare order.
    co_return ReadObject<TransactionData>(response);
}

Task<std::optional<TransactionData>> ApiClient::GetTransaction(std::string transaction_tid) {
    co_return ReadObject<TransactionData>(
        co_await SendIfConnected(Url("/purchase/transactions/", transaction_tid)));
}

// The path of `CreateTransaction`, but with the default GET it lists orders instead of adding one.
Task<std::optional<std::vector<TransactionData>>> ApiClient::GetMyTransactions() {
    co_return ReadArray<TransactionData>(co_await SendIfConnected(Url("/purchase/transactions")));
}

// The id travels in the JSON body, so it does not go through the path segment check that
// `GetTransaction` gets from `Url`.
Task<std::optional<GetPaymentUrlResponse>> ApiClient::GetPaymentUrl(std::string transaction_tid) {
    const GetPaymentUrlRequest request{std::move(transaction_tid)};
    co_return ReadObject<GetPaymentUrlResponse>(co_await SendIfConnected(
        Url("/purchase/transactions/payment-url"), METHOD_POST, ApiTool::ToJson(request)));
}

}  // namespace Vyrmane
