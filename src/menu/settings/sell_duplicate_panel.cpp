/*
 * Has the backend sell spare cards once the player confirms. OnClickSell waits for the reply, then
 * either reloads the collection and closes the panel, or stays open with the error shown.
 */
#include "menu/settings/sell_duplicate_panel.h"

#include "accounts/api_client.h"
#include "accounts/records/collection_records.h"
#include "menu/collection/collection_panel.h"
#include "menu/profile_change.h"

namespace Vyrmane::UI {
namespace {

// Sent with the request; the panel itself does not count or remove any cards.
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
    // Clears the message of an earlier attempt, so it does not stand while the new request runs.
    error->SetText("");
    const auto reply = co_await RequestChange(ApiClient::Url("/users/cards/sell/duplicate"),
                                              ApiTool::ToJson(SellDuplicateRequest{kKeptCopies}));
    if (reply) {
        CollectionPanel::Get()->ReloadUser();
        Hide();
    } else {
        error->SetText(reply.error);
    }
}

}  // namespace Vyrmane::UI
