// Every event of the rules engine, as a refresh for everyone in the match.

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "core/abilities/ability_data.h"
#include "core/state/game_action.h"
#include "server/game_server.h"

namespace Vyrmane::Server {
namespace {

// For events where the card may be missing: null becomes an empty uid instead of a crash.
std::string UidOf(const Card* card) {
    return card ? card->uid : std::string();
}

// -1 stands for no player, which cannot be mistaken for player 0.
int IdOf(const Player* player) {
    return player ? player->player_id : -1;
}

}  // namespace

// Ties each engine event to the method that turns it into a message. This has to be done before
// the game starts, or the handlers miss the first events. An engine event without a line here is
// not passed on to the clients.
void GameServer::SubscribeToEngine() {
    gameplay.onGameStart.Add(this, &GameServer::OnGameStart);
    gameplay.onGameEnd.Add(this, &GameServer::OnGameEnd);
    gameplay.onTurnStart.Add(this, &GameServer::OnTurnStart);
    // RefreshAll is a handler here and is also called directly when settings change.
    gameplay.onRefresh.Add(this, &GameServer::RefreshAll);
    gameplay.onCardPlayed.Add(this, &GameServer::OnCardPlayed);
    gameplay.onCardMoved.Add(this, &GameServer::OnCardMoved);
    gameplay.onCardSummoned.Add(this, &GameServer::OnCardSummoned);
    gameplay.onCardTransformed.Add(this, &GameServer::OnCardTransformed);
    gameplay.onCardDiscarded.Add(this, &GameServer::OnCardDiscarded);
    gameplay.onCardDrawn.Add(this, &GameServer::OnCardDraw);
    gameplay.onRollValue.Add(this, &GameServer::OnValueRolled);
    gameplay.onAttackStart.Add(this, &GameServer::OnAttackStart);
    gameplay.onAttackEnd.Add(this, &GameServer::OnAttackEnd);
    gameplay.onAttackPlayerStart.Add(this, &GameServer::OnAttackPlayerStart);
    gameplay.onAttackPlayerEnd.Add(this, &GameServer::OnAttackPlayerEnd);
    gameplay.onCardDamaged.Add(this, &GameServer::OnCardDamaged);
    gameplay.onPlayerDamaged.Add(this, &GameServer::OnPlayerDamaged);
    gameplay.onCardHealed.Add(this, &GameServer::OnCardHealed);
    gameplay.onPlayerHealed.Add(this, &GameServer::OnPlayerHealed);
    gameplay.onAbilityStart.Add(this, &GameServer::OnAbilityStart);
    gameplay.onAbilityTargetCard.Add(this, &GameServer::OnAbilityTargetCard);
    gameplay.onAbilityTargetPlayer.Add(this, &GameServer::OnAbilityTargetPlayer);
    gameplay.onAbilityTargetSlot.Add(this, &GameServer::OnAbilityTargetSlot);
    gameplay.onAbilityEnd.Add(this, &GameServer::OnAbilityEnd);
    gameplay.onSecretTrigger.Add(this, &GameServer::OnSecretTriggered);
    gameplay.onSecretResolve.Add(this, &GameServer::OnSecretResolved);
}

// The last condition also guards the callers, which use ApiClient::Get() without testing it again.
// Offline games and other kinds of login are not reported.
bool GameServer::ReportsToBackend() const {
    return is_dedicated_server && Authenticator::IsApi() && ApiClient::Get();
}

// Sends the whole game state, where the event handlers below send only ids and values.
void GameServer::RefreshAll() {
    SendToAll(GameAction::RefreshAll, MsgRefreshAll{game_data});
}

// GetClientIds fills a local list, so erasing from it disconnects nobody. If client_id is not in
// the list, everyone gets the refresh.
void GameServer::RefreshAllBut(ClientId client_id) {
    std::vector<ClientId> others = GetClientIds();
    std::erase(others, client_id);
    // With the only client left out there is nobody to send to, so the call is skipped.
    if (!others.empty())
        Messaging().SendCoded(MessageName::kRefresh, others, GameAction::RefreshAll,
                              MsgRefreshAll{game_data});
}

// The clients are told first, and the backend then gets the state as it stands at the start.
void GameServer::OnGameStart() {
    SendToAll(GameAction::GameStart);
    if (ReportsToBackend())
        ApiClient::Get()->CreateMatch(*game_data);
}

// Without a winner, both the clients and the backend get -1.
void GameServer::OnGameEnd(const Player* winner) {
    SendToAll(GameAction::GameEnd, MsgPlayer{IdOf(winner)});
    if (ReportsToBackend())
        ApiClient::Get()->EndMatch(*game_data, IdOf(winner));
}

// The engine passes no player with this event, so it is read from game_data, which must already
// hold the new current player.
void GameServer::OnTurnStart() {
    SendToAll(GameAction::NewTurn, MsgPlayer{game_data->current_player});
}

// Played, moved and summoned cards share MsgPlayCard, and only the action code tells the receiver
// which of them happened.
void GameServer::OnCardPlayed(const Card* card, Slot slot) {
    SendToAll(GameAction::CardPlayed, MsgPlayCard{card->uid, slot});
}

void GameServer::OnCardMoved(const Card* card, Slot slot) {
    SendToAll(GameAction::CardMoved, MsgPlayCard{card->uid, slot});
}

void GameServer::OnCardSummoned(const Card* card, Slot slot) {
    SendToAll(GameAction::CardSummoned, MsgPlayCard{card->uid, slot});
}

// Only the uid is sent, not what the card has become.
void GameServer::OnCardTransformed(const Card* card) {
    SendToAll(GameAction::CardTransformed, MsgCard{card->uid});
}

void GameServer::OnCardDiscarded(const Card* card) {
    SendToAll(GameAction::CardDiscarded, MsgCard{card->uid});
}

// Gives the number of cards alone, naming neither the cards nor the player who drew them.
void GameServer::OnCardDraw(int count) {
    SendToAll(GameAction::CardDrawn, MsgInt{count});
}

void GameServer::OnValueRolled(int value) {
    SendToAll(GameAction::ValueRolled, MsgInt{value});
}

// Both cards are read without a test, so the engine must pass two existing cards here and in
// OnAttackEnd.
void GameServer::OnAttackStart(const Card* attacker, const Card* target) {
    SendToAll(GameAction::AttackStart, MsgAttack{attacker->uid, target->uid});
}

void GameServer::OnAttackEnd(const Card* attacker, const Card* target) {
    SendToAll(GameAction::AttackEnd, MsgAttack{attacker->uid, target->uid});
}

// Cards are named by uid but players by player_id, hence a message type of its own.
void GameServer::OnAttackPlayerStart(const Card* attacker, const Player* target) {
    SendToAll(GameAction::AttackPlayerStart, MsgAttackPlayer{attacker->uid, target->player_id});
}

void GameServer::OnAttackPlayerEnd(const Card* attacker, const Player* target) {
    SendToAll(GameAction::AttackPlayerEnd, MsgAttackPlayer{attacker->uid, target->player_id});
}

// The amount is passed on as the engine reports it. The hit points that remain are not part of
// this message.
void GameServer::OnCardDamaged(const Card* card, int amount) {
    SendToAll(GameAction::CardDamaged, MsgCardValue{card->uid, amount});
}

void GameServer::OnPlayerDamaged(const Player* player, int amount) {
    SendToAll(GameAction::PlayerDamaged, MsgPlayerValue{player->player_id, amount});
}

// Healing uses the same message types as damage, so a receiver must go by the action code to know
// which way the value counts.
void GameServer::OnCardHealed(const Card* card, int amount) {
    SendToAll(GameAction::CardHealed, MsgCardValue{card->uid, amount});
}

void GameServer::OnPlayerHealed(const Player* player, int amount) {
    SendToAll(GameAction::PlayerHealed, MsgPlayerValue{player->player_id, amount});
}

// The message type is shared with OnAbilityTargetCard, so the target field is left empty at the
// start and at the end.
void GameServer::OnAbilityStart(const AbilityData* ability, const Card* caster) {
    SendToAll(GameAction::AbilityTrigger, MsgCastAbility{ability->id, caster->uid, ""});
}

// The target may be null and then goes out as an empty uid, while ability and caster must exist.
void GameServer::OnAbilityTargetCard(const AbilityData* ability, const Card* caster, const Card* target) {
    SendToAll(GameAction::AbilityTargetCard, MsgCastAbility{ability->id, caster->uid, UidOf(target)});
}

// A missing target player is sent as -1.
void GameServer::OnAbilityTargetPlayer(const AbilityData* ability, const Card* caster, const Player* target) {
    SendToAll(GameAction::AbilityTargetPlayer, MsgCastAbilityPlayer{ability->id, caster->uid, IdOf(target)});
}

// The slot arrives by value, so unlike a card or player target it needs no null case.
void GameServer::OnAbilityTargetSlot(const AbilityData* ability, const Card* caster, Slot target) {
    SendToAll(GameAction::AbilityTargetSlot, MsgCastAbilitySlot{ability->id, caster->uid, target});
}

void GameServer::OnAbilityEnd(const AbilityData* ability, const Card* caster) {
    SendToAll(GameAction::AbilityEnd, MsgCastAbility{ability->id, caster->uid, ""});
}

// The secret must exist, but the triggering card may be null and is then sent as an empty uid.
// OnSecretResolved follows the same rule.
void GameServer::OnSecretTriggered(const Card* secret, const Card* triggerer) {
    SendToAll(GameAction::SecretTriggered, MsgSecret{secret->uid, UidOf(triggerer)});
}

void GameServer::OnSecretResolved(const Card* secret, const Card* triggerer) {
    SendToAll(GameAction::SecretResolved, MsgSecret{secret->uid, UidOf(triggerer)});
}

}  // namespace Vyrmane::Server
