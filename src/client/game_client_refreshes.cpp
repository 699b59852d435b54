// What the server sends: a new state, or an event to raise.

#include "client/game_client.h"
#include "core/abilities/ability_data.h"
#include "core/state/game_action.h"
#include "platform/app.h"

namespace Vyrmane::Client {

// Stores a function under the code that reads the payload as a `Msg` and passes it on; a payload
// that yields none raises nothing. Registering a code again replaces its earlier handler. The
// template is defined in this source file, so it can be used only here.
template <class Msg, class Handler>
void GameClient::RegisterRefresh(std::uint16_t code, Handler handler) {
    registered_commands[code] = [handler](SerializedData& data) {
        if (const Msg* msg = data.Get<Msg>())
            handler(*msg);
    };
}

// Cards and players are looked up in the state held when the message arrives, not when the handler
// is registered. An event about a card that only the next refresh brings is therefore raised with
// null.
void GameClient::RegisterRefreshes() {
    RegisterRefresh<MsgAfterConnected>(GameAction::Connected, [this](auto& msg) { OnConnectedToGame(msg); });
    RegisterRefresh<MsgRefreshAll>(GameAction::RefreshAll, [this](auto& msg) { OnRefreshAll(msg); });
    RegisterRefresh<MsgInt>(GameAction::PlayerReady, [this](auto& msg) { OnPlayerReady(msg); });
    RegisterRefresh<MsgPlayer>(GameAction::GameEnd, [this](auto& msg) { onGameEnd.Raise(msg.player_id); });
    RegisterRefresh<MsgPlayer>(GameAction::NewTurn, [this](auto& msg) { onNewTurn.Raise(msg.player_id); });
    RegisterRefresh<MsgPlayCard>(GameAction::CardPlayed,
                                 [this](auto& msg) { onCardPlayed.Raise(FindCard(msg.card_uid), msg.slot); });
    RegisterRefresh<MsgPlayCard>(GameAction::CardMoved,
                                 [this](auto& msg) { onCardMoved.Raise(FindCard(msg.card_uid), msg.slot); });
    // The record also has a card uid, but listeners get the slot alone and must look up what
    // stands there.
    RegisterRefresh<MsgPlayCard>(GameAction::CardSummoned,
                                 [this](auto& msg) { onCardSummoned.Raise(msg.slot); });
    RegisterRefresh<MsgCard>(GameAction::CardTransformed,
                             [this](auto& msg) { onCardTransformed.Raise(FindCard(msg.card_uid)); });
    RegisterRefresh<MsgCard>(GameAction::CardDiscarded,
                             [this](auto& msg) { onCardDiscarded.Raise(FindCard(msg.card_uid)); });
    RegisterRefresh<MsgInt>(GameAction::CardDrawn, [this](auto& msg) { onCardDraw.Raise(msg.value); });
    RegisterRefresh<MsgInt>(GameAction::ValueRolled, [this](auto& msg) { onValueRolled.Raise(msg.value); });
    RegisterRefresh<MsgAttack>(GameAction::AttackStart, [this](auto& msg) {
        onAttackStart.Raise(FindCard(msg.attacker_uid), FindCard(msg.target_uid));
    });
    RegisterRefresh<MsgAttack>(GameAction::AttackEnd, [this](auto& msg) {
        onAttackEnd.Raise(FindCard(msg.attacker_uid), FindCard(msg.target_uid));
    });
    RegisterRefresh<MsgAttackPlayer>(GameAction::AttackPlayerStart, [this](auto& msg) {
        onAttackPlayerStart.Raise(FindCard(msg.attacker_uid), FindPlayer(msg.target_id));
    });
    RegisterRefresh<MsgAttackPlayer>(GameAction::AttackPlayerEnd, [this](auto& msg) {
        onAttackPlayerEnd.Raise(FindCard(msg.attacker_uid), FindPlayer(msg.target_id));
    });
    RegisterRefresh<MsgCardValue>(GameAction::CardDamaged, [this](auto& msg) {
        onCardDamaged.Raise(FindCard(msg.card_uid), msg.value);
    });
    RegisterRefresh<MsgPlayerValue>(GameAction::PlayerDamaged, [this](auto& msg) {
        onPlayerDamaged.Raise(FindPlayer(msg.player_id), msg.value);
    });
    RegisterRefresh<MsgCardValue>(
        GameAction::CardHealed, [this](auto& msg) { onCardHealed.Raise(FindCard(msg.card_uid), msg.value); });
    RegisterRefresh<MsgPlayerValue>(GameAction::PlayerHealed, [this](auto& msg) {
        onPlayerHealed.Raise(FindPlayer(msg.player_id), msg.value);
    });
    // The ability comes from the catalogue and not from the state, so it can be known while the
    // caster is null.
    RegisterRefresh<MsgCastAbility>(GameAction::AbilityTrigger, [this](auto& msg) {
        onAbilityStart.Raise(AbilityData::Get(msg.ability_id), FindCard(msg.caster_uid));
    });
    RegisterRefresh<MsgCastAbility>(GameAction::AbilityTargetCard, [this](auto& msg) {
        onAbilityTargetCard.Raise(AbilityData::Get(msg.ability_id), FindCard(msg.caster_uid),
                                  FindCard(msg.target_uid));
    });
    RegisterRefresh<MsgCastAbilityPlayer>(GameAction::AbilityTargetPlayer, [this](auto& msg) {
        onAbilityTargetPlayer.Raise(AbilityData::Get(msg.ability_id), FindCard(msg.caster_uid),
                                    FindPlayer(msg.target_id));
    });
    RegisterRefresh<MsgCastAbilitySlot>(GameAction::AbilityTargetSlot, [this](auto& msg) {
        onAbilityTargetSlot.Raise(AbilityData::Get(msg.ability_id), FindCard(msg.caster_uid), msg.slot);
    });
    RegisterRefresh<MsgCastAbility>(GameAction::AbilityEnd, [this](auto& msg) {
        onAbilityEnd.Raise(AbilityData::Get(msg.ability_id), FindCard(msg.caster_uid));
    });
    RegisterRefresh<MsgSecret>(GameAction::SecretTriggered, [this](auto& msg) {
        onSecretTrigger.Raise(FindCard(msg.secret_uid), FindCard(msg.triggerer_uid));
    });
    RegisterRefresh<MsgSecret>(GameAction::SecretResolved, [this](auto& msg) {
        onSecretResolve.Raise(FindCard(msg.secret_uid), FindCard(msg.triggerer_uid));
    });
    RegisterRefresh<MsgChat>(GameAction::ChatMessage,
                             [this](auto& msg) { onChatMsg.Raise(msg.player_id, msg.msg); });

    // These two do without RegisterRefresh(): a game start is raised without reading a payload,
    // and a server message is a plain string instead of a record.
    registered_commands[GameAction::GameStart] = [this](SerializedData&) { onGameStart.Raise(); };
    registered_commands[GameAction::ServerMessage] = [this](SerializedData& data) {
        if (const auto text = data.GetString())
            onServerMsg.Raise(*text);
    };
}

void GameClient::OnReceiveRefresh(ClientId sender, ByteReader& reader) {
    // A host also hears its guests, and they do not speak for the server.
    const auto command = registered_commands.find(reader.Read<std::uint16_t>());
    // A code without a handler is ignored, so a message that this client does not know does no
    // harm to the match.
    if (sender != kServerId || command == registered_commands.end())
        return;
    // The reader already stands behind the two bytes of the code, so `data` begins at the payload.
    SerializedData data(reader);
    command->second(data);
}

// The server's answer to a join request, on the first connection and after a reconnection alike.
// The seat fields must be set before ReplaceState(), which tests the state against GetPlayerID().
// For an observer with id -1 that is seat 0 at first; if `observe_user` sits in seat 1, the view
// then moves there.
void GameClient::OnConnectedToGame(const MsgAfterConnected& msg) {
    // Stops Update() from repeating the join request and from giving up on it.
    unanswered_join_timer = -1;
    player_id = msg.player_id;
    observe_mode = player_id < 0;
    observe_player_id = 0;
    ReplaceState(msg.game_data);
    // Finding the seat by name searches the players of the new state, so this has to follow
    // ReplaceState().
    if (observe_mode)
        SetObserverMode(Launch().observe_user);
    // Offline, sending the settings can bring the next state before that call returns, so
    // listeners hear of the connection first.
    onConnectGame.Raise();
    SendGameSettings();
}

// The state is replaced before the event, so listeners already read the new one. Pointers they
// took from the old state should be looked up again by uid or id.
void GameClient::OnRefreshAll(const MsgRefreshAll& msg) {
    ReplaceState(msg.game_data);
    onRefreshAll.Raise();
}

// Installs the new state, or none when the server sent none or it fails the test below. With seat
// 1 shown, for instance, a state that holds one player is dropped. IsReady() is then false, and
// Update() counts toward the start time-out again.
void GameClient::ReplaceState(std::shared_ptr<Game> state) {
    // The views rely on the shown seat and its opponent, so a state without them counts as none.
    if (state && (!state->GetPlayer(GetPlayerID()) || state->players.size() < 2))
        state = nullptr;
    // The exchange puts the new state in place and hands the old one over in one step. Code
    // further up the call stack may still use pointers into the old state, so freeing it here
    // would leave them dangling.
    App::Get().KeepUntilFrameEnd(std::exchange(game_data, std::move(state)));
}

}  // namespace Vyrmane::Client
