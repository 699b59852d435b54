#include "menu/zoom_panel.h"

#include "accounts/api_client.h"
#include "audio/audio_tool.h"
#include "battle/overlay/game_ui.h"
#include "menu/profile_change.h"
#include "ui/tab_button.h"

namespace Vyrmane::UI {
namespace {

constexpr Color kTooDear{1, 0.4F, 0.34F, 1};

}  // namespace

void ZoomPanel::Awake() {
    UIPanel::Awake();
    buy_cost = Require<Text>("buy_cost");
    balance = Require<Text>("balance");
    error = Require<Text>("error");
    price_color = buy_cost->GetColor();
    TabButton::onClickAny.Add(this, [this](const TabButton& tab) {
        if (tab.group == "menu")
            Hide();
    });
}

void ZoomPanel::ShowBuyPrice(int price) {
    // As the hub's header writes coins, since the balance here stands in for it.
    buy_cost->SetText(GameUI::FormatNumber(price));
    buy_cost->SetColor(CanAfford(price) ? price_color : kTooDear);
    if (const auto profile = SignedInProfile())
        balance->SetText(GameUI::FormatNumber(profile->coins));
}

bool ZoomPanel::CanAfford(int price) {
    const auto profile = SignedInProfile();
    return profile && profile->coins >= price;
}

Task<> ZoomPanel::TradeLocally(std::function<void(UserData&)> edit) {
    error->SetText("");
    const auto saved = co_await EditLocalProfile(std::move(edit));
    Conclude(saved.ok, saved.error);
}

Task<> ZoomPanel::TradeOnBackend(std::string path, std::string json) {
    error->SetText("");
    const auto reply = co_await RequestChange(ApiClient::Url(path), std::move(json));
    Conclude(static_cast<bool>(reply), reply.error);
}

void ZoomPanel::Conclude(bool traded, const std::string& reason) {
    error->SetText(reason);
    if (!traded)
        return;
    AudioTool::Get().PlaySFX("trade", Authored("trade_audio", ""));
    OnTraded();
    Hide();
}

}  // namespace Vyrmane::UI
