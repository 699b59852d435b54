#pragma once

#include <algorithm>

#include "client/game_client.h"

// The client's copy of the match, for views that may also live in a scene without a client.

namespace Vyrmane::Client {

/// The state while the client is ready, else null. A view's step begins with this.
inline Game* ReadyGame() {
    const GameClient* client = GameClient::Get();
    return client && client->IsReady() ? client->GetGameData() : nullptr;
}

/// The id of the viewer's seat, or of the other one.
inline int SeatID(bool opponent) {
    return opponent ? GameClient::Get()->GetOpponentPlayerID() : GameClient::Get()->GetPlayerID();
}

/// The viewer's seat or the other one, while the client is ready; else null. Good for this frame only.
inline Player* ReadyPlayer(bool opponent = false) {
    Game* game = ReadyGame();
    return game ? game->GetPlayer(SeatID(opponent)) : nullptr;
}

/// The last state received, even while the connection is down; null before the first.
inline Game* KnownGame() {
    const GameClient* client = GameClient::Get();
    return client ? client->GetGameData() : nullptr;
}

/// Good for this frame only.
inline Card* KnownCard(std::string_view uid) {
    const Game* game = KnownGame();
    return game ? game->GetCard(uid) : nullptr;
}

/// Whether the card belongs to the seat that the views show.
inline bool IsOwn(const Card* card) {
    return card && card->player_id == GameClient::Get()->GetPlayerID();
}

inline bool IsOwnActionTurn(const Game& game) {
    return game.IsPlayerActionTurn(GameClient::Get()->GetPlayer());
}

/// Whether a prompt is waiting for the viewer to pick a target.
inline bool IsPickingTarget() {
    const Game* game = ReadyGame();
    return game && game->selector == SelectorType::SelectTarget &&
           game->selector_player_id == GameClient::Get()->GetPlayerID();
}

/// The number by which a status is described: its value or the rounds that it has left, whichever is more.
inline int DescribedValue(const CardStatus& status) {
    return std::max(status.value, (status.duration + 1) / 2);
}

}  // namespace Vyrmane::Client
