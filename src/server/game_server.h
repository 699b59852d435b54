#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "accounts/user_data.h"
#include "ai/ai_player.h"
#include "core/rules/game_logic.h"
#include "core/state/game.h"
#include "net/messages.h"
#include "net/network_messaging.h"
#include "net/serialized_data.h"
#include "platform/task.h"
#include "server/client_data.h"

namespace Vyrmane::Server {

/// One match: its authoritative state and rules engine, who sits where, and who listens. Whatever a peer asks
/// that is not allowed is dropped without an answer.
class GameServer : public Tracked {
public:
    /// How long a match may be deserted, or over, before it is dropped.
    static constexpr float game_expire_time = 30;
    /// How long one seat may be left alone on a dedicated server before it wins.
    static constexpr float win_expire_time = 60;

    static constexpr int kMaxSeats = 4;
    /// Keeps the whole state well within one message.
    static constexpr int kMaxDeckCards = 400;
    /// For each user.
    static constexpr int kMaxQueuedActions = 32;

    /// The number of seats is brought within 2 to `kMaxSeats`.
    GameServer(std::string uid, int seats, bool dedicated);
    virtual ~GameServer() = default;

    /// One frame: the timers, the start of the game, one queued action, the engine and the AI seats.
    virtual void Update();

    /// Goes on from a saved state, under this match's uid.
    void LoadSnapshot(std::unique_ptr<Game> snapshot);
    void RecreateAIPlayers();

    // Connections and seats. A seat belongs to a user, whichever connections that user comes and goes on.

    /// Lets a connection hear the match.
    void AddClient(const ClientData& client);
    void RemoveClient(const ClientData& client);
    /// Lets a connection act for its user, who takes the next seat unless already seated. -1 when none is
    /// left.
    int AddPlayer(const ClientData& client);

    /// Whether the connection may sit down for that user: in the user's seat unless another connection holds
    /// it, else in a free one.
    bool HasSeatFor(ClientId client_id, const std::string& user_id) const;
    int FindPlayerID(const std::string& user_id) const;
    Player* GetPlayer(const std::string& user_id) const {
        return game_data->GetPlayer(FindPlayerID(user_id));
    }
    Player* GetPlayer(const ClientData& client) const { return GetPlayer(client.user_id); }
    bool IsPlayer(const std::string& user_id) const { return GetPlayer(user_id) != nullptr; }
    bool IsConnectedPlayer(const std::string& user_id) const;
    const ClientData* GetClient(ClientId client_id) const;
    bool HasClients() const { return !connected_clients.empty(); }
    int CountPlayers() const { return static_cast<int>(players.size()); }
    /// The seats that are connected or played by the AI.
    int CountConnectedClients() const;

    // Before the game starts.

    /// The first settings taken hold; the same again are taken, others refused.
    virtual void SetGameSettings(const GameSettings& settings);
    virtual void SetPlayerSettings(int player_id, const PlayerSettings& settings);
    /// Hands the seat opposite `player_id` to the AI.
    virtual void SetPlayerSettingsAI(int player_id, const PlayerSettings& settings);
    /// Finds both decks, with the backend's help for web accounts, and makes the seat ready.
    virtual Task<> SetPlayerDeck(int player_id, std::string username, UserDeckData deck,
                                 UserDeckData char_deck);

    /// Runs an "action" message, or queues it while the engine resolves.
    void ReceiveAction(ClientId client_id, ByteReader& reader);
    void ExecuteAction(std::uint16_t code, const ClientData& client, SerializedData& data);

    virtual void SendPlayerReady(const Player* player);
    virtual void RefreshAll();
    /// The state for the match's connections but one, which has it already.
    void RefreshAllBut(ClientId client_id);

    /// A refresh for every connection, encoded once.
    template <class... Payload>
    void SendToAll(std::uint16_t code, const Payload&... payload) {
        if (HasClients())
            Messaging().SendCoded(MessageName::kRefresh, GetClientIds(), code, payload...);
    }

    const std::shared_ptr<Game>& GetGameData() const { return game_data; }
    Gameplay::GameLogic& GetGameplay() { return gameplay; }
    virtual bool HasGameStarted() const { return game_data->HasStarted(); }
    virtual bool HasGameEnded() const { return game_data->HasEnded(); }
    virtual bool IsGameExpired() const { return expiration > game_expire_time; }
    virtual bool IsWinExpired() const { return win_expiration > win_expire_time; }

    static NetworkMessaging& Messaging() { return NetworkMessaging::Get(); }
    static ClientId ServerID() { return kServerId; }

    const std::string game_uid;
    const int nb_players;

protected:
    virtual void StartGame();
    virtual void EndExpiredGame();

    // The engine's events, each of which becomes a refresh.
    virtual void OnGameStart();
    virtual void OnGameEnd(const Player* winner);
    virtual void OnTurnStart();
    virtual void OnCardPlayed(const Card* card, Slot slot);
    virtual void OnCardMoved(const Card* card, Slot slot);
    virtual void OnCardSummoned(const Card* card, Slot slot);
    virtual void OnCardTransformed(const Card* card);
    virtual void OnCardDiscarded(const Card* card);
    virtual void OnCardDraw(int count);
    virtual void OnValueRolled(int value);
    virtual void OnAttackStart(const Card* attacker, const Card* target);
    virtual void OnAttackEnd(const Card* attacker, const Card* target);
    virtual void OnAttackPlayerStart(const Card* attacker, const Player* target);
    virtual void OnAttackPlayerEnd(const Card* attacker, const Player* target);
    virtual void OnCardDamaged(const Card* card, int amount);
    virtual void OnPlayerDamaged(const Player* player, int amount);
    virtual void OnCardHealed(const Card* card, int amount);
    virtual void OnPlayerHealed(const Player* player, int amount);
    virtual void OnAbilityStart(const AbilityData* ability, const Card* caster);
    virtual void OnAbilityTargetCard(const AbilityData* ability, const Card* caster, const Card* target);
    virtual void OnAbilityTargetPlayer(const AbilityData* ability, const Card* caster, const Player* target);
    virtual void OnAbilityTargetSlot(const AbilityData* ability, const Card* caster, Slot target);
    virtual void OnAbilityEnd(const AbilityData* ability, const Card* caster);
    virtual void OnSecretTriggered(const Card* secret, const Card* triggerer);
    virtual void OnSecretResolved(const Card* secret, const Card* triggerer);

private:
    using Command = void (GameServer::*)(const ClientData&, SerializedData&);

    struct Connection {
        ClientData client;
        bool seated = false;  ///< False for an observer, even one who also has a seat.
    };

    struct QueuedGameAction {
        std::uint16_t type;
        ClientData client;
        SerializedData sdata;
    };

    void SubscribeToEngine();
    std::vector<ClientId> GetClientIds() const;
    bool ReportsToBackend() const;

    /// The seat, while it may still be set up.
    Player* GetOpenSeat(int player_id) const;
    bool GiveDeck(Player& player, const UserData* user, const UserDeckData& deck);
    void GiveCharacters(Player& player, const UserData* user, const UserDeckData& char_deck);

    /// The sender's seat, when it may act or answer a prompt right now.
    Player* GetActingPlayer(const ClientData& client) const;
    Player* GetSelectingPlayer(const ClientData& client) const;
    /// The sender's own card, when the sender may act right now.
    Card* GetActingCard(const ClientData& client, const std::string& uid) const;

    void ReceivePlayerSettings(const ClientData& client, SerializedData& data);
    void ReceivePlayerSettingsAI(const ClientData& client, SerializedData& data);
    void ReceiveGameplaySettings(const ClientData& client, SerializedData& data);
    void ReceivePlayCard(const ClientData& client, SerializedData& data);
    void ReceivePlayCharacter(const ClientData& client, SerializedData& data);
    void ReceiveMove(const ClientData& client, SerializedData& data);
    void ReceiveAttackTarget(const ClientData& client, SerializedData& data);
    void ReceiveAttackPlayer(const ClientData& client, SerializedData& data);
    void ReceiveCastCardAbility(const ClientData& client, SerializedData& data);
    void ReceiveSelectCard(const ClientData& client, SerializedData& data);
    void ReceiveSelectPlayer(const ClientData& client, SerializedData& data);
    void ReceiveSelectSlot(const ClientData& client, SerializedData& data);
    void ReceiveSelectChoice(const ClientData& client, SerializedData& data);
    void ReceiveSelectCost(const ClientData& client, SerializedData& data);
    void ReceiveCancelSelection(const ClientData& client, SerializedData& data);
    void ReceiveEndTurn(const ClientData& client, SerializedData& data);
    void ReceiveResign(const ClientData& client, SerializedData& data);
    void ReceiveChat(const ClientData& client, SerializedData& data);

    static const std::unordered_map<std::uint16_t, Command> registered_commands;

    const bool is_dedicated_server;
    std::shared_ptr<Game> game_data;
    Gameplay::GameLogic gameplay;
    std::vector<std::unique_ptr<AI::AIPlayer>> ai_list;
    std::vector<std::string> players;  ///< The user id of each seat that has been taken.
    std::vector<Connection> connected_clients;
    std::deque<QueuedGameAction> queued_actions;
    std::unordered_map<int, Task<>> deck_loads;  ///< By seat.
    bool settings_taken = false;
    float expiration = 0;
    float win_expiration = 0;
};

}  // namespace Vyrmane::Server
