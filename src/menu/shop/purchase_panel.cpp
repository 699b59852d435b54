/*
 * Sells coin bundles through Steam. A click starts a numbered purchase, which creates an order on
 * the backend and pays for it in the Steam client or in a browser, as the payment mode says. The
 * client answers through events matched against `awaiting_store`; the browser path polls the
 * backend. On success both reach OnPurchaseCompleted, which checks the payment status before
 * adding coins. Hide lifts the busy mark while a purchase may still be running, so purchases can
 * overlap, and their messages go through IsLatest.
 */
#include "menu/shop/purchase_panel.h"

#include <algorithm>

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "battle/overlay/game_ui.h"
#include "display/screen.h"
#include "menu/hub/main_menu.h"
#include "platform/log.h"
#include "tools/time_tool.h"

namespace Vyrmane::UI {
namespace {

constexpr size_t kMaxRows = 12;
constexpr int kPollMilliseconds = 3000;
constexpr int kLongestWaitMilliseconds = 120'000;
constexpr int kSuccessPauseMilliseconds = 2000;
constexpr std::string_view kCompleted = "completed";

}  // namespace

VYR_BEHAVIOUR(PurchasePanel);

void PurchasePanel::Awake() {
    UIPanel::Awake();
    product_lines.Init("menu/PurchaseLine", Require("products"), kMaxRows, [this](PurchaseLine& line) {
        line.onClickPurchase.Add(this, &PurchasePanel::OnClickPurchaseLine);
    });
    status_text = Require<Text>("status");
    error_text = Require<Text>("error");
    coin_text = Require<Text>("balance");
    empty = Require("empty");
}

void PurchasePanel::Show(bool instant) {
    UIPanel::Show(instant);
    if (const auto user = Authenticator::Get()->GetUserData())
        SetCoins(user->coins);
    RefreshPanel();
}

void PurchasePanel::Hide(bool instant) {
    UIPanel::Hide(instant);
    is_processing = false;
    SetStatus("");
    SetError("");
}

void PurchasePanel::RefreshPanel() {
    SetProducts(cached_products);
    // The backend is asked only while nothing is cached; later openings reuse the list.
    if (cached_products.empty())
        LoadProducts();
    SetStatus("");
    SetError("");
}

Task<> PurchasePanel::LoadProducts() {
    // SetProducts has just shown the empty notice for the empty cache, so it is hidden while the
    // reply is pending.
    empty->SetActive(false);
    auto products = co_await ApiClient::Get()->GetProducts();
    // A failed or empty reply leaves the cache empty, so the next refresh tries again.
    if (products && !products->empty())
        cached_products = std::move(*products);
    SetProducts(cached_products);
}

void PurchasePanel::SetProducts(const std::vector<ProductData>& products) {
    product_lines.HideAll();
    for (const ProductData& product : products) {
        // Next gives null once `kMaxRows` rows are in use: of 14 products, the first 12 are shown.
        if (PurchaseLine* line = product_lines.Next())
            line->SetLine(product);
    }
    empty->SetActive(products.empty());
}

void PurchasePanel::SetCoins(int coins) {
    coin_text->SetText(GameUI::FormatNumber(coins));
}

void PurchasePanel::ShowStatus(const Purchase& purchase, std::string_view text) {
    if (IsLatest(purchase))
        SetStatus(text);
}

void PurchasePanel::ShowError(const Purchase& purchase, std::string_view text) {
    if (IsLatest(purchase))
        SetError(text);
}

void PurchasePanel::SetBusy(const Purchase& purchase, bool busy) {
    if (IsLatest(purchase))
        is_processing = busy;
}

void PurchasePanel::OnClickPurchaseLine(PurchaseLine& line) {
    if (!is_processing)
        StartPurchase(line.GetProduct());
}

// Takes the product by value because the row it came from can be given another one while this
// waits.
Task<> PurchasePanel::StartPurchase(ProductData product) {
    // The number sets this purchase apart from later ones. The messages and the busy mark are tied
    // to it through IsLatest.
    const Purchase purchase{.number = ++latest_number, .product = std::move(product)};
    SetBusy(purchase, true);
    SetStatus("准备购买中...");
    SetError("");
    if (const SteamUserManager* store = SteamUserManager::Instance(); store && store->IsUserLoggedIn())
        co_await StartSteamPurchase(purchase);
    else
        SetError("购买前，请先登录 Steam");
    SetBusy(purchase, false);
}

Task<> PurchasePanel::StartSteamPurchase(Purchase purchase) {
    ShowStatus(purchase, "创建订单中...");
    ApiClient& api = *ApiClient::Get();
    const ProductData& product = purchase.product;
    const auto transaction =
        co_await api.CreateTransaction(product.tid, product.coins, product.price, product.currency);
    if (!transaction) {
        // The client keeps just its last error, so it is read here, before another request is
        // made.
        ShowError(purchase,
                  "创建订单失败: " + (api.GetLastError().empty() ? "未知错误" : api.GetLastError()));
        co_return;
    }
    // Fills in this coroutine's own copy, which is then passed on with the order in it. The copy
    // in StartPurchase does not get the transaction.
    purchase.transaction = *transaction;
    Log::Info("[Purchase] 订单已创建: {}", transaction->tid);
    if (transaction->steam_order_id.empty()) {
        ShowError(purchase, "订单缺少 Steam OrderID");
        co_return;
    }

    const std::string mode = api.GetLastPaymentMode();
    Log::Info("[Purchase] 支付模式: {}", mode);
    // Every mode other than "client", an empty one included, goes to the browser.
    if (mode == "client")
        StartClientPayment(purchase);
    else
        co_await StartWebPayment(purchase);
}

void PurchasePanel::StartClientPayment(const Purchase& purchase) {
    SteamUserManager* store = SteamUserManager::Instance();
    if (!store || !store->IsInitialized()) {
        ShowError(purchase, "Steam 未初始化");
        return;
    }
    ShowStatus(purchase, "等待 Steam 授权...");
    // Dropping the earlier subscription first keeps one result from reaching the handlers twice
    // after several purchases.
    store->OnPurchaseSuccess.Remove(this);
    store->OnPurchaseFailed.Remove(this);
    store->OnPurchaseSuccess.Add(this, &PurchasePanel::OnSteamPurchaseSuccess);
    store->OnPurchaseFailed.Add(this, &PurchasePanel::OnSteamPurchaseFailed);
    // Recorded before the store is called, so the order can be found even if the result arrives
    // during that call.
    awaiting_store.push_back(purchase);
    const ProductData& product = purchase.product;
    store->StartPurchase(product.steam_item_id.empty() ? product.tid : product.steam_item_id,
                         purchase.transaction.steam_order_id);
}

Task<> PurchasePanel::StartWebPayment(Purchase purchase) {
    ShowStatus(purchase, "获取支付链接...");
    const std::string url = ApiClient::Get()->GetLastSteamUrl();
    if (url.empty()) {
        ShowError(purchase, "获取支付链接失败");
        co_return;
    }
    Log::Info("[Purchase] 支付 URL: {}", url);
    Log::Warning("[Purchase] Steam未初始化，使用外部浏览器");
    Screen::OpenURL(url);
    ShowStatus(purchase, "请在浏览器中完成支付...");
    co_await TimeTool::Delay(kPollMilliseconds);

    ShowStatus(purchase, "等待支付确认中...");
    // Polling only tells when to go on; OnPurchaseCompleted asks for the payment status again
    // before any coins are added.
    if (co_await WaitForPaymentCompletion(purchase.transaction.tid)) {
        ShowStatus(purchase, "支付成功!");
        co_await OnPurchaseCompleted(purchase);
    } else {
        ShowError(purchase, "支付超时或失败");
    }
}

Task<bool> PurchasePanel::WaitForPaymentCompletion(std::string transaction_id) {
    // 120,000 / 3,000 gives 40 checks. Time spent on the requests comes on top, so the whole wait
    // can exceed two minutes.
    constexpr int kChecks = kLongestWaitMilliseconds / kPollMilliseconds;
    for (int check = 1; check <= kChecks; ++check) {
        co_await TimeTool::Delay(kPollMilliseconds);
        const auto transaction = co_await ApiClient::Get()->GetTransaction(transaction_id);
        // A failed request counts as not yet paid, so a brief loss of connection does not end the
        // wait.
        if (transaction && transaction->status == kCompleted) {
            Log::Info("[Purchase] 支付已完成: {}", transaction_id);
            co_return true;
        }
        Log::Info("[Purchase] 等待支付确认... ({}/{})", check, kChecks);
    }
    Log::Info("[Purchase] 支付等待超时");
    co_return false;
}

void PurchasePanel::OnSteamPurchaseSuccess(const std::string& order_id,
                                           const std::string& /*transaction_id*/) {
    const auto paid = std::ranges::find_if(awaiting_store, [&](const Purchase& purchase) {
        return purchase.transaction.steam_order_id == order_id;
    });
    if (paid == awaiting_store.end()) {
        SetError("没有进行中的订单");
        return;
    }
    // Moved out before the erase, which invalidates `paid`. OnPurchaseCompleted then takes its own
    // copy, as it goes on after this handler has returned.
    const Purchase purchase = std::move(*paid);
    awaiting_store.erase(paid);
    OnPurchaseCompleted(purchase);
}

// The store does not say which order failed, so it is taken to be the last one handed to it.
void PurchasePanel::OnSteamPurchaseFailed(const std::string& error) {
    if (awaiting_store.empty())
        return;
    // Reported before the removal, because the purchase is passed by reference into the list.
    OnPurchaseFailed(awaiting_store.back(), error);
    awaiting_store.pop_back();
}

void PurchasePanel::OnPurchaseFailed(const Purchase& purchase, std::string_view error) {
    ShowError(purchase, error.empty() ? "购买失败" : error);
    SetBusy(purchase, false);
}

Task<> PurchasePanel::OnPurchaseCompleted(Purchase purchase) {
    SetBusy(purchase, true);
    ShowStatus(purchase, "验证支付中...");
    ShowError(purchase, "");
    // A failed request becomes a default reply, so it is judged by the same status check as a real
    // one.
    const GetPaymentStatusResponse reply =
        (co_await ApiClient::Get()->GetPaymentStatus(purchase.transaction.steam_order_id))
            .value_or(GetPaymentStatusResponse{});
    Log::Error("[Purchase] PaymentStatus: status={}, steam_status={}", reply.status, reply.steam_status);

    if (reply.status == kCompleted) {
        ShowStatus(purchase, fmt::format("购买成功！获得 {} 金币", purchase.transaction.coins));
        if (const auto user = Authenticator::Get()->GetUserData()) {
            user->coins = AddSaturating(user->coins, purchase.transaction.coins);
            SetCoins(user->coins);
        }
        co_await Authenticator::Get()->SaveUserData();
        MainMenu::Get()->RefreshUserData();
        // RefreshPanel clears the status line, so the pause leaves the success message up long
        // enough to be read. A newer purchase may have begun meanwhile, hence the check that
        // follows.
        co_await TimeTool::Delay(kSuccessPauseMilliseconds);
        if (IsLatest(purchase))
            RefreshPanel();
    } else {
        ShowError(purchase, reply.error.empty() ? "支付状态: " + reply.status : reply.error);
    }
    SetBusy(purchase, false);
}

}  // namespace Vyrmane::UI
