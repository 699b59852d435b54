#pragma once

#include <string>

#include "core/state/game_settings.h"
#include "menu/hub/deck_display.h"
#include "menu/hub/deck_selector.h"
#include "platform/task.h"
#include "ui/ui_panel.h"

namespace Vyrmane::UI {

/// Starts a match between two devices without the menus: one hosts, and the other types the host's address.
class TestP2P : public View {
public:
    void OnClickLogin();
    void OnClickHost();
    void OnClickGoJoin();
    void OnClickJoin();
    void OnClickBack();

protected:
    void Start() override;

private:
    Task<> Login(std::string user, std::string secret);
    void OnChangeDeck(const std::string& deck_id);
    void TakeChosenDeck();
    void StartGame(GameType type, const std::string& server_url);

    UIPanel* deck_panel = nullptr;
    UIPanel* join_panel = nullptr;
    InputField* username = nullptr;
    InputField* password = nullptr;
    DeckSelector* deck_selector = nullptr;
    DeckDisplay* deck_preview = nullptr;
    InputField* join_ip = nullptr;
    Text* error = nullptr;
    bool starting = false;
};

}  // namespace Vyrmane::UI
