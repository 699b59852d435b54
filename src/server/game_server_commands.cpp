// The players' actions. A handler checks who may act and on what; the engine checks the rules.

#include <algorithm>

#include "core/abilities/ability_data.h"
#include "core/state/game_action.h"
#include "server/game_server.h"

namespace Vyrmane::Server {

// Maps each action code to the handler that carries it out. ExecuteAction finds the entry and
// calls through the stored member pointer, so all handlers share one signature, even those that
// take nothing from the sender or the payload. A new action needs an entry here, because a code
// without one is dropped without a reply.
const std::unordered_map<std::uint16_t, GameServer::Command> GameServer::registered_commands = {
    {GameAction::PlayerSettings, &GameServer::ReceivePlayerSettings},
    {GameAction::PlayerSettingsAI, &GameServer::ReceivePlayerSettingsAI},
    {GameAction::GameSettings, &GameServer::ReceiveGameplaySettings},
    {GameAction::PlayCard, &GameServer::ReceivePlayCard},
    {GameAction::PlayCharacter, &GameServer::ReceivePlayCharacter},
    {GameAction::Move, &GameServer::ReceiveMove},
    {GameAction::Attack, &GameServer::ReceiveAttackTarget},
    {GameAction::AttackPlayer, &GameServer::ReceiveAttackPlayer},
    {GameAction::CastAbility, &GameServer::ReceiveCastCardAbility},
    {GameAction::SelectCard, &GameServer::ReceiveSelectCard},
    {GameAction::SelectPlayer, &GameServer::ReceiveSelectPlayer},
    {GameAction::SelectSlot, &GameServer::ReceiveSelectSlot},
    {GameAction::SelectChoice, &GameServer::ReceiveSelectChoice},
    {GameAction::SelectCost, &GameServer::ReceiveSelectCost},
    {GameAction::CancelSelect, &GameServer::ReceiveCancelSelection},
    {GameAction::EndTurn, &GameServer::ReceiveEndTurn},
    {GameAction::Resign, &GameServer::ReceiveResign},
    {GameAction::ChatMessage, &GameServer::ReceiveChat},
};

// The sender is found by the connection the message came in on, not by anything the message says,
// and only a seated connection counts. The action then runs at once, or waits in queued_actions
// while the engine is resolving.
void GameServer::ReceiveAction(ClientId client_id, ByteReader& reader) {
    const auto sender = std::ranges::find_if(
        connected_clients, [&](const Connection& c) { return c.seated && c.client.client_id == client_id; });
    // Read before the check below, so that Ok() also covers a message too short to hold a code.
    const auto code = reader.Read<std::uint16_t>();
    if (sender == connected_clients.end() || !reader.Ok())
        return;

    // A copy, because offline the action may reach code that changes the list of connections.
    const ClientData client = sender->client;
    SerializedData data(reader);
    // Handlers that go through GetActingPlayer or GetSelectingPlayer get null during resolution,
    // so an action run now would be lost instead of delayed.
    if (!gameplay.IsResolving()) {
        ExecuteAction(code, client, data);
        return;
    }
    // Counted by user and not by connection, so one user's waiting actions share a single limit
    // and cannot use up another user's. With kMaxQueuedActions already waiting, the next one is
    // dropped.
    const auto waiting = std::ranges::count_if(queued_actions, [&](const QueuedGameAction& action) {
        return action.client.user_id == client.user_id;
    });
    if (waiting < kMaxQueuedActions) {
        // The reader is the caller's and may be gone when the queued action runs, so this has to
        // come before data is moved into the queue.
        data.PreRead();
        queued_actions.push_back({code, client, std::move(data)});
    }
}

// The handlers look up player and card when they run, so an action is judged by the state at that
// moment and not by the state when it arrived.
void GameServer::ExecuteAction(std::uint16_t code, const ClientData& client, SerializedData& data) {
    if (const auto command = registered_commands.find(code); command != registered_commands.end())
        (this->*command->second)(client, data);
}

// Gate for playing, moving, attacking and casting: null unless it is this player's turn to act and
// the engine is idle.
Player* GameServer::GetActingPlayer(const ClientData& client) const {
    Player* player = GetPlayer(client);
    return game_data->IsPlayerActionTurn(player) && !gameplay.IsResolving() ? player : nullptr;
}

// The same gate for answers to a selection. It asks whose pick the game is waiting for, which is a
// separate question from whose turn it is to act.
Player* GameServer::GetSelectingPlayer(const ClientData& client) const {
    Player* player = GetPlayer(client);
    return game_data->IsPlayerSelectorTurn(player) && !gameplay.IsResolving() ? player : nullptr;
}

// A message may name any uid, so the card must be found through the acting player and also carry
// that player's id. Null covers a wrong moment, an unknown uid and a card of someone else, and the
// callers then do nothing.
Card* GameServer::GetActingCard(const ClientData& client, const std::string& uid) const {
    const Player* player = GetActingPlayer(client);
    Card* card = player ? player->GetCard(uid) : nullptr;
    return card && card->player_id == player->player_id ? card : nullptr;
}

// The seat comes from the sender's user id, so players can only set up their own.
// SetPlayerSettings refuses it once that seat is ready or the game has started.
void GameServer::ReceivePlayerSettings(const ClientData& client, SerializedData& data) {
    if (const auto* settings = data.Get<PlayerSettings>())
        SetPlayerSettings(FindPlayerID(client.user_id), *settings);
}

void GameServer::ReceivePlayerSettingsAI(const ClientData& client, SerializedData& data) {
    // From anyone but the host itself, this would hand the host's seat to the AI.
    const auto* settings = data.Get<PlayerSettings>();
    // The id passed on is the host's own. SetPlayerSettingsAI turns it into the opponent's seat,
    // and does nothing on a dedicated server.
    if (settings && client.client_id == kServerId && IsPlayer(client.user_id))
        SetPlayerSettingsAI(FindPlayerID(client.user_id), *settings);
}

// The sender plays no part: SetGameSettings keeps the first acceptable settings, and later ones
// change nothing whoever sends them.
void GameServer::ReceiveGameplaySettings(const ClientData&, SerializedData& data) {
    if (const auto* settings = data.Get<GameSettings>())
        SetGameSettings(*settings);
}

// Get gives null for a payload that does not decode, and the conditional carries that null into
// card, so one test covers both a bad message and a refused card.
void GameServer::ReceivePlayCard(const ClientData& client, SerializedData& data) {
    const auto* msg = data.Get<MsgPlayCard>();
    if (Card* card = msg ? GetActingCard(client, msg->card_uid) : nullptr)
        gameplay.PlayCard(card, msg->slot);
}

void GameServer::ReceivePlayCharacter(const ClientData& client, SerializedData& data) {
    const auto* msg = data.Get<MsgPlayCard>();
    if (Card* card = msg ? GetActingCard(client, msg->card_uid) : nullptr)
        gameplay.PlayCharacter(card, msg->slot);
}

// Shares MsgPlayCard with the two play handlers. Here the slot is where the card should go.
void GameServer::ReceiveMove(const ClientData& client, SerializedData& data) {
    const auto* msg = data.Get<MsgPlayCard>();
    if (Card* card = msg ? GetActingCard(client, msg->card_uid) : nullptr)
        gameplay.MoveCard(card, msg->slot);
}

// Only the attacker must belong to the sender. The target is looked up in the whole game, since it
// is normally a card of the opponent.
void GameServer::ReceiveAttackTarget(const ClientData& client, SerializedData& data) {
    const auto* msg = data.Get<MsgAttack>();
    Card* attacker = msg ? GetActingCard(client, msg->attacker_uid) : nullptr;
    if (Card* target = attacker ? game_data->GetCard(msg->target_uid) : nullptr)
        gameplay.AttackTarget(attacker, target);
}

void GameServer::ReceiveAttackPlayer(const ClientData& client, SerializedData& data) {
    const auto* msg = data.Get<MsgAttackPlayer>();
    Card* attacker = msg ? GetActingCard(client, msg->attacker_uid) : nullptr;
    if (Player* target = attacker ? game_data->GetPlayer(msg->target_id) : nullptr)
        gameplay.AttackPlayer(attacker, target);
}

void GameServer::ReceiveCastCardAbility(const ClientData& client, SerializedData& data) {
    const auto* msg = data.Get<MsgCastAbility>();
    if (Card* caster = msg ? GetActingCard(client, msg->caster_uid) : nullptr)
        gameplay.CastAbility(caster, AbilityData::Get(msg->ability_id));
}

// The pick may be any card in the game, so the check is on the sender's right to choose and not on
// who owns the card.
void GameServer::ReceiveSelectCard(const ClientData& client, SerializedData& data) {
    if (const auto* msg = data.Get<MsgCard>(); msg && GetSelectingPlayer(client))
        gameplay.SelectCard(game_data->GetCard(msg->card_uid));
}

void GameServer::ReceiveSelectPlayer(const ClientData& client, SerializedData& data) {
    if (const auto* msg = data.Get<MsgPlayer>(); msg && GetSelectingPlayer(client))
        gameplay.SelectPlayer(game_data->GetPlayer(msg->player_id));
}

// The slot is the whole payload and comes straight from the peer, so it is validated before the
// engine sees it.
void GameServer::ReceiveSelectSlot(const ClientData& client, SerializedData& data) {
    if (const auto* slot = data.Get<Slot>(); slot && slot->IsValid() && GetSelectingPlayer(client))
        gameplay.SelectSlot(*slot);
}

void GameServer::ReceiveSelectChoice(const ClientData& client, SerializedData& data) {
    if (const auto* msg = data.Get<MsgInt>(); msg && GetSelectingPlayer(client))
        gameplay.SelectChoice(msg->value);
}

// Carries the same MsgInt as a choice. Only the action code tells a cost from a choice.
void GameServer::ReceiveSelectCost(const ClientData& client, SerializedData& data) {
    if (const auto* msg = data.Get<MsgInt>(); msg && GetSelectingPlayer(client))
        gameplay.SelectCost(msg->value);
}

void GameServer::ReceiveCancelSelection(const ClientData& client, SerializedData&) {
    if (GetSelectingPlayer(client))
        gameplay.CancelSelection();
}

void GameServer::ReceiveEndTurn(const ClientData& client, SerializedData&) {
    if (game_data->IsPlayerTurn(GetPlayer(client)))
        gameplay.NextStep();
}

// Allowed outside the player's own turn, but only between start and end, so a finished game is not
// ended again. EndGame takes the winner: if player 0 resigns, 1 is passed, and otherwise 0.
void GameServer::ReceiveResign(const ClientData& client, SerializedData&) {
    if (const Player* player = GetPlayer(client); player && HasGameStarted() && !HasGameEnded())
        gameplay.EndGame(player->player_id == 0 ? 1 : 0);
}

// The message goes out under the id the server finds for the sender, so nobody can write in
// another player's name. Clients that are not players are ignored.
void GameServer::ReceiveChat(const ClientData& client, SerializedData& data) {
    if (const auto* msg = data.Get<MsgChat>(); msg && IsPlayer(client.user_id))
        SendToAll(GameAction::ChatMessage, MsgChat{FindPlayerID(client.user_id), msg->msg});
}

}  // namespace Vyrmane::Server
