#include "menu/settings/sell_duplicate_panel.h"

#include "accounts/api_client.h"
#include "accounts/records/collection_records.h"
#include "menu/collection/collection_panel.h"

namespace Vyrmane::UI {
namespace {

constexpr int kKeptCopies = 2;

}  // namespace

VYR_BEHAVIOUR(SellDuplicatePanel);

void SellDuplicatePanel::Awake() {
    UIPanel::Awake();
    error = Require<Text>("error");
    BindButton("sell", this, &SellDuplicatePanel::OnClickSell);
    BindButton("cancel", this, [this] { Hide(); });
}

void SellDuplicatePanel::Show(bool instant) {
    UIPanel::Show(instant);
    error->SetText("");
}

Task<> SellDuplicatePanel::OnClickSell() {
    error->SetText("");
    const WebResponse response = co_await ApiClient::Get()->SendPostRequest(
        ApiClient::Url("/users/cards/sell/duplicate"), ApiTool::ToJson(SellDuplicateRequest{kKeptCopies}));
    if (response.success) {
        CollectionPanel::Get()->ReloadUser();
        Hide();
    } else {
        error->SetText(response.error);
    }
}

}  // namespace Vyrmane::UI
