#pragma once

#include <string>

#include "platform/task.h"
#include "ui/ui_panel.h"

namespace Vyrmane {
struct UserData;
}

namespace Vyrmane::UI {

/// A close look at something that is traded for coins. A tab of the main menu closes it.
class ZoomPanel : public UIPanel {
protected:
    void Awake() override;

    /// Shows the player's coins, and the price, in red when they do not cover it.
    void ShowBuyPrice(int price);
    static bool CanAfford(int price);

    /// Each closes the panel and calls `OnTraded` when the trade went through, and else shows why it did not.
    Task<> TradeLocally(std::function<void(UserData&)> edit);
    Task<> TradeOnBackend(std::string path, std::string json);
    virtual void OnTraded() = 0;

    Text* buy_cost = nullptr;
    Text* error = nullptr;

private:
    void Conclude(bool traded, const std::string& reason);

    Text* balance = nullptr;
    Color price_color;
};

}  // namespace Vyrmane::UI
