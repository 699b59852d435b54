/*
 * Drives two match panels by client events and a quit button. The loading text moves from
 * connecting to sending player data to waiting for others, and is cleared when the game starts.
 */
#include "ui/match_panels.h"

#include "client/game_client.h"
#include "tools/scene_nav.h"
#include "ui/parts.h"

namespace Vyrmane::UI {

using Client::GameClient;

VYR_BEHAVIOUR(LoadPanel);
VYR_BEHAVIOUR(ConnectionPanel);

void LoadPanel::Start() {
    SetLoadText("连接服务器...");
    // Without a client the first text simply stays.
    GameClient* client = GameClient::Get();
    if (!client)
        return;
    client->onConnectGame.Add(this, [this] { SetLoadText("发送玩家数据..."); });
    client->onPlayerReady.Add(this, &LoadPanel::OnPlayerReady);
    client->onGameStart.Add(this, [this] { SetLoadText(""); });
}

void LoadPanel::OnPlayerReady(int player_id) {
    // Other players' ready events must not move this player's text on.
    if (player_id == GameClient::Get()->GetPlayerID())
        SetLoadText("等待其他玩家...");
}

void LoadPanel::SetLoadText(std::string_view text) {
    SetPartText(Find<Text>("load_txt"), text);
}

bool LoadPanel::IsOnline() const {
    return GameClient::Launch().game_settings.IsOnline();
}

void ConnectionPanel::Awake() {
    UIPanel::Awake();
    BindButton("quit", this, &ConnectionPanel::OnClickQuit);
}

void ConnectionPanel::OnClickQuit() {
    // Leaving works without a client too; only the disconnect is skipped.
    if (GameClient* client = GameClient::Get())
        client->Disconnect();
    SceneNav::GoTo("LoginMenu");
}

}  // namespace Vyrmane::UI
