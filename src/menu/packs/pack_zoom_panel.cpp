/*
 * Shows one pack and buys the typed quantity of it. ShowPack sets `pack`, which the other methods
 * rely on, and Update reprices the field every frame. OnClickBuy checks the amounts, then trades
 * on the backend or edits the local profile; OnTraded has the store reload its counts.
 */
#include "menu/packs/pack_zoom_panel.h"

#include "accounts/authenticator.h"
#include "accounts/records/collection_records.h"
#include "accounts/web/api_tool.h"
#include "menu/packs/pack_draw.h"
#include "menu/packs/pack_panel.h"
#include "menu/profile_change.h"
#include "platform/text.h"

namespace Vyrmane::UI {

VYR_BEHAVIOUR(PackZoomPanel);

void PackZoomPanel::Awake() {
    ZoomPanel::Awake();
    pack_ui = Require<PackUI>("pack_ui");
    name = Require<Text>("name");
    desc = Require<Text>("desc");
    buy_area = Require("buy_area");
    buy_quantity = Require<InputField>("buy_quantity");
    BindButton("buy", this, &PackZoomPanel::OnClickBuy);
    BindButton("fewer", this, [this] { StepQuantity(-1); });
    BindButton("more", this, [this] { StepQuantity(1); });
}

void PackZoomPanel::Update() {
    ZoomPanel::Update();
    if (!pack)
        return;
    // Repricing each frame covers typing as well as the buttons. A total outside the range of an
    // int shows a dash.
    if (const auto price = GetPackPrice(*pack, GetBuyQuantity()))
        ShowBuyPrice(*price);
    else
        buy_cost->SetText("—");
}

void PackZoomPanel::ShowPack(const PackData* shown) {
    if (!shown)
        return;
    pack = shown;
    pack_ui->SetPack(pack, CountOwned());
    name->SetText(pack->title);
    desc->SetText(pack->desc);
    buy_quantity->SetText("1");
    error->SetText("");
    buy_area->SetActive(pack->available);
    Show();
}

// Needs `pack` to be set: ShowPack assigns it before calling, and OnClickBuy has returned by then
// if it is null.
int PackZoomPanel::CountOwned() const {
    const auto profile = SignedInProfile();
    return profile ? profile->GetPackQuantity(pack->id) : 0;
}

int PackZoomPanel::GetBuyQuantity() const {
    return Texts::ParseInt(buy_quantity->GetText()).value_or(0);
}

void PackZoomPanel::StepQuantity(int step) {
    // Never goes below 1: an unreadable field counts as 0, so "fewer" gives -1, which is raised to
    // 1.
    buy_quantity->SetText(std::to_string(std::max(AddSaturating(GetBuyQuantity(), step), 1)));
}

void PackZoomPanel::OnClickBuy() {
    const int quantity = GetBuyQuantity();
    if (!pack || quantity <= 0)
        return;
    const auto price = GetPackPrice(*pack, quantity);
    // Subtracting on the right keeps the check itself from overflowing, as `quantity` is positive
    // here. Owning 10 packs, the player can buy at most INT_MAX - 10.
    if (!price || CountOwned() > INT_MAX - quantity) {
        error->SetText("购买数量过大");
    } else if (Authenticator::IsApi()) {
        TradeOnBackend("/users/packs/buy/", ApiTool::ToJson(BuyPackRequest{pack->id, quantity}));
    } else if (CanAfford(*price)) {
        TradeLocally([=, this](UserData& profile) {
            profile.AddPack(pack->id, quantity);
            profile.coins -= *price;
        });
    }
}

void PackZoomPanel::OnTraded() {
    if (PackPanel* store = PackPanel::Get())
        store->ReloadUserPack();
}

}  // namespace Vyrmane::UI
