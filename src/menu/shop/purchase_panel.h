#pragma once

#include <string>
#include <vector>

#include "accounts/steam_manager.h"
#include "menu/row_pool.h"
#include "menu/shop/purchase_line.h"
#include "platform/instances.h"
#include "platform/task.h"
#include "ui/ui_panel.h"

namespace Vyrmane::UI {

/// The coin shop. A purchase is an order on the backend, paid in the desktop store or in a browser and then
/// confirmed. It goes on when the shop is closed, and always credits its own coins.
class PurchasePanel : public UIPanel, public Single<PurchasePanel> {
public:
    void Show(bool instant = false) override;
    void Hide(bool instant = false) override;

    void RefreshPanel();
    void SetProducts(const std::vector<ProductData>& products);
    void SetStatus(std::string_view text) { status_text->SetText(text); }
    void SetError(std::string_view text) { error_text->SetText(text); }
    void SetCoins(int coins);

protected:
    void Awake() override;

private:
    struct Purchase {
        int number = 0;  ///< Counts up from 1.
        ProductData product = {};
        TransactionData transaction = {};
    };

    Task<> LoadProducts();

    void OnClickPurchaseLine(PurchaseLine& line);
    Task<> StartPurchase(ProductData product);
    Task<> StartSteamPurchase(Purchase purchase);
    void StartClientPayment(const Purchase& purchase);
    Task<> StartWebPayment(Purchase purchase);
    Task<bool> WaitForPaymentCompletion(std::string transaction_id);
    void OnSteamPurchaseSuccess(const std::string& order_id, const std::string& transaction_id);
    void OnSteamPurchaseFailed(const std::string& error);
    Task<> OnPurchaseCompleted(Purchase purchase);
    void OnPurchaseFailed(const Purchase& purchase, std::string_view error);

    /// Only the latest purchase owns the two lines and the busy flag.
    bool IsLatest(const Purchase& purchase) const { return purchase.number == latest_number; }
    void ShowStatus(const Purchase& purchase, std::string_view text);
    void ShowError(const Purchase& purchase, std::string_view text);
    void SetBusy(const Purchase& purchase, bool busy);

    RowPool<PurchaseLine> product_lines;
    Text* status_text = nullptr;
    Text* error_text = nullptr;
    Text* coin_text = nullptr;
    Widget* empty = nullptr;
    std::vector<ProductData> cached_products;
    std::vector<Purchase> awaiting_store;  ///< Oldest first.
    int latest_number = 0;
    bool is_processing = false;
};

}  // namespace Vyrmane::UI
