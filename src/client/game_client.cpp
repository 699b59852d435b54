/*
 * Joins the match that the launch settings describe, reconnects when the connection is lost, and
 * sends the player's commands as coded actions. Start() registers the handlers before it connects;
 * once the connection is up, a join request goes out and is repeated until the server's answer
 * turns `unanswered_join_timer` negative. Update() runs the time-outs of a client that is not the
 * host: it asks again, reconnects a running match, or gives up and returns to the menu. The
 * connecting steps read the shared `Launch()` record, so the menus' choices must be in it by then.
 */
#include "client/game_client.h"

#include "accounts/authenticator.h"
#include "core/abilities/ability_data.h"
#include "core/content/gameplay_data.h"
#include "core/content/network_data.h"
#include "core/state/game_action.h"
#include "net/vyr_network.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/udp_transport.h"
#include "server/seat_tickets.h"
#include "tools/scene_nav.h"
#include "tools/time_tool.h"

namespace Vyrmane::Client {
namespace {

constexpr int kFramesPerSecond = 120;
/// Lets the rest of the scene start, and subscribe, before anything arrives.
constexpr int kSettleMilliseconds = 100;
constexpr float kStartTimeoutSeconds = 10;
constexpr float kReconnectSeconds = 5;
/// A server keeps a seat for its connection until it notices that connection gone, so a client that comes
/// back after it was killed asks more than once within its start time-out.
constexpr float kJoinRetrySeconds = 1;
/// The time that a returning client has left, at worst, once its seat is free and it has asked again.
constexpr double kReturnMarginSeconds = 2;
static_assert(kStartTimeoutSeconds - UdpTransport::kGoneAfterSeconds - kJoinRetrySeconds -
                      kSettleMilliseconds / 1000.0 >=
                  kReturnMarginSeconds,
              "a client that comes back must find its seat free while it still waits for it");

}  // namespace

VYR_BEHAVIOUR(GameClient);

MatchLaunch& GameClient::Launch() {
    return Service<MatchLaunch>();
}

void GameClient::Awake() {
    App::Get().SetTargetFrameRate(kFramesPerSecond);
}

// Handlers and listeners come before the two connecting calls, so that no answer arrives unheard.
// ConnectToAPI() precedes ConnectToServer() because the join request carries the id and name of
// the signed-in user.
void GameClient::Start() {
    RegisterRefreshes();
    VyrNetwork::Get().onConnect.Add(this, &GameClient::OnConnectedServer);
    Messaging().ListenMsg(MessageName::kRefresh, this, &GameClient::OnReceiveRefresh);
    ConnectToAPI();
    ConnectToServer();
}

void GameClient::Update() {
    if (Launch().game_settings.IsHost())
        return;
    // Negative means that no request awaits an answer: none was sent yet, or the server has
    // replied. Only connected time counts, and a repeat resets `join_retry_timer` alone, so about
    // ten requests can go out before the 10 seconds end.
    if (unanswered_join_timer >= 0 && VyrNetwork::Get().IsConnected()) {
        unanswered_join_timer += Clock::DeltaTime();
        join_retry_timer += Clock::DeltaTime();
        if (join_retry_timer > kJoinRetrySeconds) {
            join_retry_timer = 0;
            ConnectToGame(Launch().game_settings.game_uid);
        }
    }
    // A server that never answers has no seat for this player, as when it has lost the match or its ticket.
    bool leave = unanswered_join_timer > kStartTimeoutSeconds;
    // Until the match starts, `timer` runs whether or not the connection is up, so a server that
    // cannot be reached also leads back to the menu.
    if (!game_data || !game_data->HasStarted()) {
        timer += Clock::DeltaTime();
        // Otherwise the seat would stay taken, and a late opponent would play against nobody.
        leave = leave || timer > kStartTimeoutSeconds;
    } else if (!VyrNetwork::Get().IsActive()) {
        // What was counted before the match began is still in `timer`: after 4 seconds of waiting,
        // the first reconnection comes once the connection has been gone for just over 1 second.
        // Later attempts in the same outage are more than 5 seconds apart.
        timer += Clock::DeltaTime();
        if (timer > kReconnectSeconds) {
            timer = 0;
            ConnectToServer();
        }
    }
    if (leave) {
        Disconnect();
        SceneNav::GoTo("Menu");
    }
}

// `Launch()` outlives the scene, so without this the next match would inherit this one's way of
// hosting.
void GameClient::OnDestroy() {
    Launch().solo_type.reset();
}

// Resigning needs the connection, so it goes first.
void GameClient::OnApplicationQuit() {
    Resign();
    Disconnect();
}

// Each deck is filled in only when none was chosen, so a prepared launch keeps its decks, and the
// AI's level changes only together with its deck. Avatar and cardback are copied after the
// sign-in, so they can come from the test account as well.
void GameClient::ConnectToAPI() {
    Authenticator& auth = VyrNetwork::Get().Auth();
    MatchLaunch& launch = Launch();
    // The scene was opened directly, not from the menu.
    if (!auth.IsSignedIn()) {
        auth.LoginTest("Player");
        const GameplayData& gameplay = GameplayData::Get();
        const UserDeckData deck = gameplay.share_deck ? UserDeckData(*gameplay.share_deck) : UserDeckData();
        if (!launch.player_settings.HasDeck())
            launch.player_settings.deck = deck;
        if (!launch.ai_settings.HasDeck()) {
            launch.ai_settings.deck = deck;
            launch.ai_settings.ai_level = gameplay.ai_level;
        }
    }
    if (const auto user = auth.GetUserData()) {
        launch.player_settings.avatar = user->GetAvatar();
        launch.player_settings.cardback = user->GetCardback();
    }
}

// An active connection is left as it is, with a warning. Otherwise a guest connects to the
// launch's address, and a host runs offline or on the network by the launch's `solo_type`, or by
// the one in NetworkData when that is unset.
Task<> GameClient::ConnectToServer() {
    co_await TimeTool::Delay(kSettleMilliseconds);
    VyrNetwork& network = VyrNetwork::Get();
    const GameSettings& settings = Launch().game_settings;
    const NetworkData& data = NetworkData::Get();
    if (network.IsActive())
        Log::Warning("已经连接到服务器！");
    else if (!settings.IsHost())
        network.StartClient(settings.GetUrl(), data.port);
    else if (Launch().solo_type.value_or(data.solo_type) == SoloType::Offline)
        network.StartHostOffline();
    else
        network.StartHost(data.port);
}

// Runs for reconnections too, so each new connection gets its full 10 seconds for an answer.
// ConnectToGame() waits before it sends, so `onConnectServer` is raised before the request leaves.
void GameClient::OnConnectedServer() {
    unanswered_join_timer = 0;
    join_retry_timer = 0;
    ConnectToGame(Launch().game_settings.game_uid);
    onConnectServer.Raise();
}

// The uid is taken by value because the coroutine outlives the call: a reference could change or
// dangle during the wait. The connection may also drop in that time, hence the check after it.
Task<> GameClient::ConnectToGame(std::string uid) {
    co_await TimeTool::Delay(kSettleMilliseconds);
    if (!VyrNetwork::Get().IsActive())
        co_return;
    // A ticket that may ride in the uid is for the server alone.
    Log::Info("Connect to Game: {}", Server::SeatTickets::MatchUid(uid));
    const Authenticator& auth = VyrNetwork::Get().Auth();
    const GameSettings& settings = Launch().game_settings;
    Messaging().SendObject(MessageName::kConnect, kServerId,
                           MsgPlayerConnect{auth.GetUserId(), auth.GetUsername(), uid, settings.nb_players,
                                            settings.game_type == GameType::Observer});
}

void GameClient::SendGameSettings() {
    const MatchLaunch& launch = Launch();
    SendGameplaySettings(launch.game_settings);
    if (launch.game_settings.IsOffline())
        SendPlayerSettingsAI(launch.ai_settings);
    SendPlayerSettings(launch.player_settings);
    if (!launch.game_settings.IsOffline())
        Log::Warning("{}", launch.player_settings.username);
}

void GameClient::Disconnect() {
    VyrNetwork::Get().Disconnect();
}

// A lost connection makes this false although the last state is kept and can still be read through
// GetGameData().
bool GameClient::IsReady() const {
    return game_data && VyrNetwork::Get().IsConnected();
}

bool GameClient::IsHost() {
    return VyrNetwork::Get().IsHost();
}

void GameClient::SetObserverMode(int shown_player_id) {
    observe_mode = true;
    observe_player_id = shown_player_id;
}

// Seat 0 is set first as the fallback. The loop ends at the first id without a player, at once
// when there is no state, and the last match wins if two names are equal.
void GameClient::SetObserverMode(const std::string& username) {
    SetObserverMode(0);
    for (int id = 0; const Player* player = FindPlayer(id); ++id) {
        if (player->username == username)
            SetObserverMode(id);
    }
}

// This and the commands below send uids and ids, since a pointer means nothing to the server.
// Pointer arguments are dereferenced at once, so they must not be null.
void GameClient::PlayCard(const Card* card, Slot slot) {
    SendAction(GameAction::PlayCard, MsgPlayCard{card->uid, slot});
}

void GameClient::PlayCharacter(const Card* card, Slot slot) {
    SendAction(GameAction::PlayCharacter, MsgPlayCard{card->uid, slot});
}

void GameClient::AttackTarget(const Card* attacker, const Card* target) {
    SendAction(GameAction::Attack, MsgAttack{attacker->uid, target->uid});
}

void GameClient::AttackPlayer(const Card* attacker, const Player* target) {
    SendAction(GameAction::AttackPlayer, MsgAttackPlayer{attacker->uid, target->player_id});
}

// Uses the same record as playing a card; the action code alone tells them apart.
void GameClient::Move(const Card* card, Slot slot) {
    SendAction(GameAction::Move, MsgPlayCard{card->uid, slot});
}

void GameClient::CastAbility(const Card* caster, const AbilityData* ability) {
    SendAction(GameAction::CastAbility, MsgCastAbility{ability->id, caster->uid, ""});
}

void GameClient::SelectCard(const Card* card) {
    SendAction(GameAction::SelectCard, MsgCard{card->uid});
}

void GameClient::SelectPlayer(const Player* player) {
    SendAction(GameAction::SelectPlayer, MsgPlayer{player->player_id});
}

void GameClient::SelectSlot(Slot slot) {
    SendAction(GameAction::SelectSlot, slot);
}

void GameClient::SelectChoice(int choice) {
    SendAction(GameAction::SelectChoice, MsgInt{choice});
}

void GameClient::SelectCost(int cost) {
    SendAction(GameAction::SelectCost, MsgInt{cost});
}

void GameClient::CancelSelection() {
    SendAction(GameAction::CancelSelect);
}

void GameClient::EndTurn() {
    SendAction(GameAction::EndTurn);
}

void GameClient::Resign() {
    SendAction(GameAction::Resign);
}

// Sends the client's own `player_id`, not GetPlayerID(): an observer watching seat 1 speaks under
// its own negative id and not as that seat.
void GameClient::SendChatMsg(const std::string& text) {
    SendAction(GameAction::ChatMessage, MsgChat{player_id, text});
}

void GameClient::SendGameplaySettings(const GameSettings& settings) {
    SendAction(GameAction::GameSettings, settings);
}

void GameClient::SendPlayerSettings(const PlayerSettings& settings) {
    SendAction(GameAction::PlayerSettings, settings);
}

void GameClient::SendPlayerSettingsAI(const PlayerSettings& settings) {
    SendAction(GameAction::PlayerSettingsAI, settings);
}

}  // namespace Vyrmane::Client
