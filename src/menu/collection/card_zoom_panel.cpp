/*
 * Shows one card in one variant, with its prices, and trades a copy of it. `ShowCard` sets the
 * card and the variant, and until then the update and the click handlers do nothing. With an API
 * account a trade goes to the backend as a request; otherwise `Exchange` changes the profile
 * locally. `OnTraded` has the collection reload the user.
 */
#include "menu/collection/card_zoom_panel.h"

#include "accounts/authenticator.h"
#include "accounts/records/collection_records.h"
#include "accounts/web/api_tool.h"
#include "battle/overlay/game_ui.h"
#include "menu/collection/card_prices.h"
#include "menu/collection/collection_panel.h"
#include "menu/profile_change.h"
#include "platform/text.h"

namespace Vyrmane::UI {
namespace {

/// "天庭 · 传说 · 鎏金"
std::string DescribeKind(const CardData& card, const VariantData& variant) {
    std::string text;
    // The dot goes before every title but the first, so a missing team or rarity leaves no stray
    // one.
    const auto append = [&](const std::string& title) { text += (text.empty() ? "" : " · ") + title; };
    if (card.team)
        append(card.team->title);
    if (card.rarity)
        append(card.rarity->title);
    if (!variant.is_default)
        append(variant.title);
    return text;
}

}  // namespace

VYR_BEHAVIOUR(CardZoomPanel);

void CardZoomPanel::Awake() {
    ZoomPanel::Awake();
    card_ui = Require<CardUI>("card_ui");
    name = Require<Text>("name");
    kind = Require<Text>("kind");
    desc = Require<Text>("desc");
    quantity_bar = Require("quantity_bar");
    quantity_txt = Require<Text>("quantity_txt");
    sell_cost = Require<Text>("sell_cost");
    BindButton("buy", this, &CardZoomPanel::OnClickBuy);
    sell = BindButton("sell", this, &CardZoomPanel::OnClickSell);
}

void CardZoomPanel::Update() {
    ZoomPanel::Update();
    if (!card)
        return;
    // `ShowCard` does not set the prices; they appear with the next update.
    ShowBuyPrice(GetBuyPrice(*card, *variant));
    sell_cost->SetText(GameUI::FormatNumber(GetSellPrice(*card, *variant)));
}

void CardZoomPanel::ShowCard(const CardData* shown, const VariantData* shown_variant) {
    // Keeps what is on display. `RefreshCard` relies on this when no card has been shown yet, as
    // it then passes two nulls.
    if (!shown || !shown_variant)
        return;
    // Set together and never to null, so the other methods need to test only `card`.
    card = shown;
    variant = shown_variant;

    const auto profile = SignedInProfile();
    // Without a profile the quantity is 0, which hides the bar and disables selling.
    const int quantity = profile ? profile->GetCardQuantity(card, variant) : 0;
    quantity_txt->SetNumber(quantity);
    quantity_bar->SetActive(quantity > 0);
    sell->SetInteractable(quantity > 0);
    error->SetText("");
    card_ui->SetCard(card, variant);
    name->SetText(card->title);
    kind->SetText(DescribeKind(*card, *variant));
    desc->SetStyledText(Texts::Trim(card->GetAbilitiesDesc()));
    Show();
}

void CardZoomPanel::OnClickBuy() {
    if (!card)
        return;
    const int price = GetBuyPrice(*card, *variant);
    // The purse is checked here only for a local account. The request names the card, the variant
    // and one copy, but no price.
    if (Authenticator::IsApi())
        RequestTrade("/users/cards/buy/");
    else if (CanAfford(price))
        Exchange(variant->id, 1, -price);
}

void CardZoomPanel::OnClickSell() {
    if (!card)
        return;
    if (Authenticator::IsApi()) {
        RequestTrade("/users/cards/sell/");
        return;
    }
    const auto profile = SignedInProfile();
    if (!profile)
        return;
    // Copies of the default variant may be kept under no variant at all, and are then shown as owned too.
    if (profile->HasCard(card->id, variant->id))
        Exchange(variant->id, -1, GetSellPrice(*card, *variant));
    else if (variant->is_default && profile->HasCard(card->id, ""))
        Exchange("", -1, GetSellPrice(*card, *variant));
}

void CardZoomPanel::RequestTrade(std::string path) {
    // Buying and selling send the same body; only the path tells them apart.
    TradeOnBackend(std::move(path), ApiTool::ToJson(BuyCardRequest{card->id, variant->id, 1}));
}

void CardZoomPanel::Exchange(std::string held_under, int copies, int coins) {
    // Copies and coins change in one callback, with opposite signs: a sale at 40 is -1 copy and
    // +40 coins.
    TradeLocally([=, this](UserData& profile) {
        profile.AddCard(card->id, held_under, copies);
        profile.coins = AddSaturating(profile.coins, coins);
    });
}

void CardZoomPanel::OnTraded() {
    // There may be no collection panel, and then there is nothing to reload.
    if (CollectionPanel* collection = CollectionPanel::Get())
        collection->ReloadUser();
}

}  // namespace Vyrmane::UI
