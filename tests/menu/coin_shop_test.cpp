#include <tuple>

#include <fmt/core.h>

#include "menu/shop/purchase_panel.h"
#include "menu_fixture.h"

namespace Vyrmane::Testing {
namespace {

/// A desktop store whose user is signed in.
struct RunningStore : SteamUserManager {
    bool IsInitialized() const override { return initialized; }
    bool IsUserLoggedIn() const override { return true; }
    // Only records the item. Nothing is confirmed until a test raises OnPurchaseSuccess or
    // OnPurchaseFailed.
    void StartPurchase(const std::string& item_id, const std::string&) override { items.push_back(item_id); }

    std::vector<std::string> items;
    bool initialized = true;
};

class CoinShop : public MenuTest {
protected:
    // Only the large product has a store item id, so the tests can tell the two ways of naming an
    // item apart.
    CoinShop() {
        Backend().SetProducts({{.tid = "small", .name = "小袋", .description = "", .coins = 100, .price = 6},
                               {.tid = "large",
                                .name = "大箱",
                                .description = "",
                                .coins = 9000,
                                .price = 68,
                                .steam_item_id = "42"}});
        SignInWeb();
        OpenHub();
    }

    void OpenShop() {
        game.Tap("hub_buy_coins");
        Settle();
    }

    RunningStore& StartStore() {
        auto& store = SceneObject::Create("Store").Add<RunningStore>();
        SteamUserManager::SetInstance(&store);
        return store;
    }

    // Rows count from zero in the order shown, and a row that does not exist throws from at().
    void Buy(size_t row) {
        game.Tap(*game.Get("products")
                      .GetObject()
                      .FindAllInChildren<UI::PurchaseLine>()
                      .at(row)
                      ->Require("purchase"));
        Settle();
    }

    /// Skips the waits between polls, but lets each request be answered.
    bool PollShopUntil(const std::function<bool()>& done) {
        // The limit of 200 steps of one second turns a condition that never comes true into a
        // failed test instead of a hang. A condition that already holds costs no step.
        for (int second = 0; second < 200 && !done(); ++second) {
            App::Get().Step(1);
            Settle();
        }
        return done();
    }

    std::string Status() { return game.TextOf("PurchasePanel/status"); }
    std::string Error() { return game.TextOf("PurchasePanel/error"); }
};

TEST_F(CoinShop, StopsAtTheStoreCheck) {
    OpenShop();
    EXPECT_EQ(game.TextOf("PurchaseLine/purchase"), "¥6.00");
    Buy(0);
    // Joining the two lines checks both at once: the status still shows the preparation while the
    // error asks for a login.
    EXPECT_EQ(Status() + Error(), "准备购买中...购买前，请先登录 Steam");
    EXPECT_TRUE(Backend().GetOrders().empty());
}

TEST_F(CoinShop, ListsWhatTheBackendSellsInItsOrderAndRetriesAnEmptyList) {
    // An answer that can't be parsed and a valid but empty list must look the same to the player.
    for (const char* garbage : {"<html>", "[]"}) {
        Backend().Answer("/purchase/products", 200, garbage);
        OpenShop();
        EXPECT_TRUE(game.IsShown("PurchasePanel/empty")) << garbage;
        game.Tap("PurchasePanel/close");
        Backend().ClearFaults();
    }
    // The product with order 2 comes before the one with order 1, and one is inactive, so the
    // expected names show that the shop neither sorts nor filters.
    Backend().SetProducts(
        {{.tid = "later", .name = "后", .coins = 1, .price = 1, .order = 2},
         {.tid = "off", .name = "停售", .coins = 2, .price = 2, .active = false, .order = 1}});
    game.Advance(0.5);
    OpenShop();
    std::vector<std::string> names;
    // An inactive line adds an empty name, so a line left over from an earlier list would break
    // the comparison.
    for (const auto* line : game.Get("products").GetObject().FindAllInChildren<UI::PurchaseLine>())
        names.push_back(line->IsActive() ? line->GetProduct().name : "");
    EXPECT_EQ(names, (std::vector<std::string>{"后", "停售"}));
    EXPECT_FALSE(game.IsShown("PurchasePanel/empty"));
}

TEST_F(CoinShop, ABrowserPaymentIsPolledUntilPaidOrTooLate) {
    OpenShop();
    StartStore();
    Buy(0);
    Buy(1);
    EXPECT_EQ(Status(), "请在浏览器中完成支付...");
    ASSERT_EQ(Backend().GetOrders().size(), 1U) << "a second click is ignored";
    Backend().PayOrder(Backend().GetOrders()[0].tid);
    EXPECT_TRUE(PollShopUntil([&] { return Status() == "购买成功！获得 100 金币"; }));
    // The user starts with 5,000 coins, so the small bag makes 5,100. The large box later brings
    // that to 14,100.
    EXPECT_EQ(game.TextOf("balance"), "5,100");
    EXPECT_TRUE(PollShopUntil([&] { return Status().empty(); }));

    // Paid just before the last of the 40 polls.
    const auto polls = [&] { return Backend().GetRequests("/purchase/transactions/").size(); };
    Backend().ClearRequests();
    Buy(1);
    // Paying after 39 polls leaves exactly one that can see the payment.
    ASSERT_TRUE(PollShopUntil([&] { return polls() == 39; }));
    Backend().PayOrder(Backend().GetOrders().back().tid);
    EXPECT_TRUE(PollShopUntil([&] { return Status() == "购买成功！获得 9000 金币"; }));
    EXPECT_EQ(polls(), 40U);
    EXPECT_TRUE(PollShopUntil([&] { return Status().empty(); }));

    Backend().ClearRequests();
    Buy(1);
    // This order is never paid, so the shop gives up after the same 40 polls and the balance stays
    // at 14,100.
    EXPECT_TRUE(PollShopUntil([&] { return Error() == "支付超时或失败"; }));
    EXPECT_EQ(polls(), 40U);
    EXPECT_EQ(game.TextOf("balance"), "14,100");
}

TEST_F(CoinShop, AClosedShopStillCreditsTheBrowserPaymentOfItsOwnOrder) {
    OpenShop();
    StartStore();
    Buy(0);
    game.Tap("PurchasePanel/close");
    OpenShop();
    Buy(1);
    ASSERT_EQ(Backend().GetOrders().size(), 2U) << "closing the shop ends the busy state";

    // The older order is paid while the newer one waits: its coins must arrive, but the status
    // line must not change.
    Backend().PayOrder(Backend().GetOrders().at(0).tid);
    EXPECT_TRUE(PollShopUntil([&] { return game.TextOf("balance") == "5,100"; }));
    EXPECT_EQ(Status(), "等待支付确认中...") << "the lines belong to the order under way";
    Backend().PayOrder(Backend().GetOrders().at(1).tid);
    EXPECT_TRUE(PollShopUntil([&] { return Status() == "购买成功！获得 9000 金币"; }));
    EXPECT_EQ(game.TextOf("balance"), "14,100");
}

TEST_F(CoinShop, AConfirmationBelongsToTheOrderThatStartedIt) {
    OpenShop();
    // In this mode the purchase goes through the store's StartPurchase, so no browser payment is
    // polled for.
    Backend().SetPaymentMode("client");
    RunningStore& store = StartStore();
    Buy(0);
    game.Tap("PurchasePanel/close");
    OpenShop();
    Buy(1);
    // Without a store item id the product's own tid is sent.
    EXPECT_EQ(store.items, (std::vector<std::string>{"small", "42"}));

    const StubOrder first = Backend().GetOrders().at(0);
    Backend().PayOrder(first.tid);
    store.OnPurchaseSuccess.Raise(first.steam_order_id, "");
    Settle();
    EXPECT_EQ(game.TextOf("balance"), "5,100");
    EXPECT_EQ(Status(), "等待 Steam 授权...");

    // The same confirmation a second time finds no order to match, so it can't credit the coins
    // twice.
    store.OnPurchaseSuccess.Raise(first.steam_order_id, "");
    EXPECT_EQ(Error(), "没有进行中的订单");
    // The second order was never paid at the backend, so a confirmation from the store alone does
    // not complete it.
    store.OnPurchaseSuccess.Raise(Backend().GetOrders().at(1).steam_order_id, "");
    Settle();
    EXPECT_EQ(Error(), "支付状态: pending");

    Buy(1);
    // An empty reason falls back on the general message.
    store.OnPurchaseFailed.Raise("");
    EXPECT_EQ(Error(), "购买失败");
    Backend().Fail("/purchase/transactions", 500, "维护中");
    Buy(1);
    EXPECT_EQ(Error(), "创建订单失败: 维护中");
}

TEST_F(CoinShop, EachFailureIsShownAndLeavesTheShopIdle) {
    OpenShop();
    RunningStore& store = StartStore();
    store.initialized = false;
    // Doubled braces come out of fmt as single ones; the three plain pairs take the arguments.
    const auto order = [](const char* steam_order_id, const char* url, const char* mode) {
        return fmt::format(R"({{"transaction":{{"tid":"t1","coins":5,"steam_order_id":"{}"}},)"
                           R"("steam_url":"{}","payment_mode":"{}"}})",
                           steam_order_id, url, mode);
    };
    // Each answer gets one step further than the last before it fails. The final one is complete
    // for client mode and fails only because the store is not initialized.
    const std::tuple<int, std::string, const char*> cases[] = {
        {500, R"({"error":"维护中"})", "创建订单失败: 维护中"},
        {502, "<html>", "创建订单失败: 未知错误"},
        {200, order("", "http://pay", "web"), "订单缺少 Steam OrderID"},
        {200, order("9", "", "web"), "获取支付链接失败"},
        {200, order("9", "", "client"), "Steam 未初始化"},
    };
    // The shop is not reopened between cases, so each purchase also proves that the failure before
    // it left the shop idle.
    for (const auto& [status, body, error] : cases) {
        Backend().ClearFaults();
        Backend().Answer("/purchase/transactions", status, body);
        Buy(0);
        EXPECT_EQ(Error(), error) << body;
    }
    EXPECT_TRUE(store.items.empty());
}

}  // namespace
}  // namespace Vyrmane::Testing
