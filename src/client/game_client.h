#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/state/game.h"
#include "net/messages.h"
#include "net/network_messaging.h"
#include "net/serialized_data.h"
#include "platform/behaviour.h"
#include "platform/event.h"
#include "platform/instances.h"
#include "platform/task.h"

namespace Vyrmane::Client {

/// The match to play next. The menus write it before the game scene loads.
struct MatchLaunch {
    GameSettings game_settings = GameSettings::Default();
    PlayerSettings player_settings = PlayerSettings::Default();
    std::string player_account;  ///< The signed-in name whose choices `player_settings` holds.
    PlayerSettings ai_settings = PlayerSettings::DefaultAI();
    std::string observe_user;  ///< Whose side an observer sees.
    /// How this launch's host match runs, in place of `NetworkData::solo_type`. It ends with that match.
    std::optional<SoloType> solo_type;
};

/// The client end of a match, and the battle scene's only way to the server. It connects when its scene
/// starts.
///
/// The state is replaced whole by every refresh, and offline that happens inside a command. A replaced state
/// lives until the end of the frame, so a `Card*` or `Player*` is good for this frame only: keep uids and
/// ids.
class GameClient : public Behaviour, public Single<GameClient> {
public:
    static MatchLaunch& Launch();

    // Queries.

    /// There is a state, and the connection is up.
    virtual bool IsReady() const;
    virtual bool IsYourTurn() const { return IsReady() && game_data->IsPlayerTurn(GetPlayer()); }
    bool HasEnded() const { return game_data && game_data->HasEnded(); }
    bool IsObserveMode() const { return observe_mode; }
    static bool IsHost();

    /// The seat that the views show: the player's own, or the observed one.
    int GetPlayerID() const { return observe_mode ? observe_player_id : player_id; }
    int GetOpponentPlayerID() const { return GetPlayerID() == 0 ? 1 : 0; }
    /// These three are null while there is no state.
    Game* GetGameData() const { return game_data.get(); }
    Player* GetPlayer() const { return FindPlayer(GetPlayerID()); }
    Player* GetOpponentPlayer() const { return FindPlayer(GetOpponentPlayerID()); }

    void SetObserverMode(int shown_player_id);
    /// Shows the seat of that user, or else seat 0.
    void SetObserverMode(const std::string& username);

    // Commands. They are sent unchecked: the views ask the rules first, and the server decides.

    void PlayCard(const Card* card, Slot slot);
    void PlayCharacter(const Card* card, Slot slot);
    void AttackTarget(const Card* attacker, const Card* target);
    void AttackPlayer(const Card* attacker, const Player* target);
    void Move(const Card* card, Slot slot);
    void CastAbility(const Card* caster, const AbilityData* ability);
    void SelectCard(const Card* card);
    void SelectPlayer(const Player* player);
    void SelectSlot(Slot slot);
    void SelectChoice(int choice);
    void SelectCost(int cost);
    void CancelSelection();
    void EndTurn();
    void Resign();
    void SendChatMsg(const std::string& text);
    void SendGameplaySettings(const GameSettings& settings);
    void SendPlayerSettings(const PlayerSettings& settings);
    void SendPlayerSettingsAI(const PlayerSettings& settings);

    /// The code alone, or with a record or a number.
    template <class... Payload>
    void SendAction(std::uint16_t code, const Payload&... payload) {
        Messaging().SendCoded(MessageName::kAction, kServerId, code, payload...);
    }

    virtual void ConnectToAPI();
    virtual Task<> ConnectToServer();
    virtual Task<> ConnectToGame(std::string uid);
    virtual void SendGameSettings();
    virtual void Disconnect();

    static NetworkMessaging& Messaging() { return NetworkMessaging::Get(); }
    static ClientId ServerID() { return kServerId; }

    // Events. A card, player or ability that the state or the catalogue does not hold is passed as null.

    Event<> onConnectServer;
    Event<> onConnectGame;
    Event<int> onPlayerReady;
    Event<> onGameStart;
    Event<int> onGameEnd;  ///< The winner's seat, or -1.
    Event<int> onNewTurn;
    Event<Card*, Slot> onCardPlayed;
    Event<Card*, Slot> onCardMoved;
    Event<Slot> onCardSummoned;
    Event<Card*> onCardTransformed;
    Event<Card*> onCardDiscarded;
    Event<int> onCardDraw;
    Event<int> onValueRolled;
    Event<const AbilityData*, Card*> onAbilityStart;
    Event<const AbilityData*, Card*, Card*> onAbilityTargetCard;
    Event<const AbilityData*, Card*, Player*> onAbilityTargetPlayer;
    Event<const AbilityData*, Card*, Slot> onAbilityTargetSlot;
    Event<const AbilityData*, Card*> onAbilityEnd;
    Event<Card*, Card*> onSecretTrigger;  ///< The secret, and the card that set it off.
    Event<Card*, Card*> onSecretResolve;
    Event<Card*, Card*> onAttackStart;
    Event<Card*, Card*> onAttackEnd;
    Event<Card*, Player*> onAttackPlayerStart;
    Event<Card*, Player*> onAttackPlayerEnd;
    Event<Card*, int> onCardDamaged;
    Event<Player*, int> onPlayerDamaged;
    Event<Card*, int> onCardHealed;
    Event<Player*, int> onPlayerHealed;
    Event<int, const std::string&> onChatMsg;
    Event<const std::string&> onServerMsg;
    Event<> onRefreshAll;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    virtual void OnConnectedServer();
    virtual void OnConnectedToGame(const MsgAfterConnected& msg);
    virtual void OnPlayerReady(const MsgInt& msg) { onPlayerReady.Raise(msg.value); }

private:
    void RegisterRefreshes();
    template <class Msg, class Handler>
    void RegisterRefresh(std::uint16_t code, Handler handler);
    void OnReceiveRefresh(ClientId sender, ByteReader& reader);
    void OnRefreshAll(const MsgRefreshAll& msg);
    void ReplaceState(std::shared_ptr<Game> state);

    Card* FindCard(const std::string& uid) const { return game_data ? game_data->GetCard(uid) : nullptr; }
    Player* FindPlayer(int id) const { return game_data ? game_data->GetPlayer(id) : nullptr; }

    std::shared_ptr<Game> game_data;
    int player_id = 0;
    bool observe_mode = false;
    int observe_player_id = 0;
    float timer = 0;  ///< Counts toward both the start time-out and the next reconnection.
    /// Since the first "connect" on a connection that the server has not yet answered; negative once it has.
    float unanswered_join_timer = -1;
    /// Since the last of them.
    float join_retry_timer = 0;
    std::unordered_map<std::uint16_t, std::function<void(SerializedData&)>> registered_commands;
};

}  // namespace Vyrmane::Client
