/*
 * Runs one match frame by frame and keeps track of who sits in it and who listens. Update advances
 * the timers, starts the game once the seats are connected and ready, then runs one queued action,
 * the engine and the AI players, in that order. A connection is first added as a listener and may
 * then take a seat for its user; the position of the user id in `players` is the seat's number.
 * The state is shared with the engine and the AI players, so a loaded snapshot has to be handed to
 * both.
 */
#include "server/game_server.h"

#include <algorithm>

#include "core/content/gameplay_data.h"
#include "platform/clock.h"

namespace Vyrmane::Server {

// Later members are built from `game_uid` and `nb_players`, which must stay declared before them.
// Seats are clamped: 1 becomes 2, and 9 becomes 4.
GameServer::GameServer(std::string uid, int seats, bool dedicated)
    : game_uid(std::move(uid)),
      nb_players(std::clamp(seats, 2, kMaxSeats)),
      is_dedicated_server(dedicated),
      game_data(std::make_shared<Game>(game_uid, nb_players)),
      gameplay(game_data.get()) {
    game_data->settings.nb_players = nb_players;
    SubscribeToEngine();
}

void GameServer::Update() {
    const float delta = Clock::DeltaTime();
    const int connected = CountConnectedClients();
    // Update only adds to this, so separate spells count together: two of 20 s make 40, past the
    // limit of 30.
    if (connected == 0 || HasGameEnded())
        expiration += delta;
    if (connected == 1 && HasGameStarted() && !HasGameEnded())
        win_expiration += delta;
    if (is_dedicated_server && !HasGameEnded() && IsWinExpired())
        EndExpiredGame();

    // The turn's clock stands still while the engine resolves, so a long chain of effects costs
    // the player no time.
    if (game_data->state == GameState::Play && !gameplay.IsResolving()) {
        game_data->turn_timer -= delta;
        if (game_data->turn_timer <= 0)
            gameplay.NextStep();
    }

    if (!HasGameStarted() && game_data->AreAllPlayersConnected() && game_data->AreAllPlayersReady())
        StartGame();

    // Asked afresh, because the steps above may have set the engine resolving. One action runs per
    // frame, in order of arrival.
    if (!queued_actions.empty() && !gameplay.IsResolving()) {
        QueuedGameAction action = std::move(queued_actions.front());
        queued_actions.pop_front();
        ExecuteAction(action.type, action.client, action.sdata);
    }

    gameplay.Update(delta);
    for (const auto& ai : ai_list)
        ai->Update();
}

// Seats may have been handed to the AI during setup, so their players are made before the first
// turn.
void GameServer::StartGame() {
    RecreateAIPlayers();
    gameplay.StartGame();
}

// The first connected seat wins. Without one, the match simply goes on.
void GameServer::EndExpiredGame() {
    const auto winner = std::ranges::find_if(game_data->players, &Player::IsConnected);
    if (winner != game_data->players.end())
        gameplay.EndGame(winner->player_id);
}

void GameServer::LoadSnapshot(std::unique_ptr<Game> snapshot) {
    if (!snapshot)
        return;
    // The AI players go first, and the engine is pointed at the new state before the assignment
    // below, which may free the old one.
    ai_list.clear();
    snapshot->game_uid = game_uid;
    gameplay.SetData(snapshot.get());
    game_data = std::move(snapshot);
    RecreateAIPlayers();
    // A snapshot holds no queue, so a turn step that was under way is taken up again here; otherwise the turn
    // would never reach its main phase, and the match would wait forever.
    if (game_data->state == GameState::Play && game_data->selector == SelectorType::None) {
        if (game_data->phase == GamePhase::StartTurn)
            gameplay.StartMainPhase();
        else if (game_data->phase == GamePhase::EndTurn)
            gameplay.StartNextTurn();
    }
}

void GameServer::RecreateAIPlayers() {
    ai_list.clear();
    const GameplayData& settings = GameplayData::Get();
    for (const Player& player : game_data->players) {
        // Human seats get an AI player too when `ai_vs_ai` is set, but not on a dedicated server.
        if (!player.is_ai && (is_dedicated_server || !settings.ai_vs_ai))
            continue;
        if (auto ai = AI::AIPlayer::Create(settings.ai_type, gameplay, player.player_id, player.ai_level))
            ai_list.push_back(std::move(ai));
    }
}

void GameServer::AddClient(const ClientData& client) {
    if (!GetClient(client.client_id))
        connected_clients.push_back({client});
}

void GameServer::RemoveClient(const ClientData& client) {
    std::erase_if(connected_clients,
                  [&](const Connection& c) { return c.client.client_id == client.client_id; });
    // Say a user sits on connection 5 and watches on 7. Losing 7 changes nothing, while losing 5
    // marks the seat as disconnected although 7 still listens.
    const bool still_held = std::ranges::any_of(connected_clients, [&](const Connection& c) {
        return c.seated && c.client.user_id == client.user_id;
    });
    if (IsConnectedPlayer(client.user_id) && !still_held) {
        GetPlayer(client)->connected = false;
        RefreshAll();
    }
}

int GameServer::AddPlayer(const ClientData& client) {
    // Users are appended and keep their position, so a returning user finds the same seat.
    if (FindPlayerID(client.user_id) < 0 && CountPlayers() < nb_players)
        players.push_back(client.user_id);
    Player* player = GetPlayer(client);
    if (!player)
        return -1;
    // The whole entry is replaced, because the one made by AddClient may predate the user's
    // introduction, and RemoveClient compares user ids. AddClient must have come first, or no
    // entry is marked as seated.
    for (Connection& connection : connected_clients) {
        if (connection.client.client_id == client.client_id)
            connection = {client, /*seated=*/true};
    }
    player->connected = true;
    player->username = client.username;
    return player->player_id;
}

bool GameServer::HasSeatFor(ClientId client_id, const std::string& user_id) const {
    if (!IsPlayer(user_id))
        return CountPlayers() < nb_players;
    // Anyone may claim to be that user, so the seat stays with its connection for as long as that lasts.
    return std::ranges::none_of(connected_clients, [&](const Connection& c) {
        // The connection that already holds the seat may ask again.
        return c.seated && c.client.user_id == user_id && c.client.client_id != client_id;
    });
}

int GameServer::FindPlayerID(const std::string& user_id) const {
    const auto found = std::ranges::find(players, user_id);
    return found == players.end() ? -1 : static_cast<int>(found - players.begin());
}

bool GameServer::IsConnectedPlayer(const std::string& user_id) const {
    const Player* player = GetPlayer(user_id);
    return player && player->connected;
}

// The pointer leads into the list of connections and holds only until that list changes.
const ClientData* GameServer::GetClient(ClientId client_id) const {
    for (const Connection& connection : connected_clients) {
        if (connection.client.client_id == client_id)
            return &connection.client;
    }
    return nullptr;
}

std::vector<ClientId> GameServer::GetClientIds() const {
    std::vector<ClientId> ids;
    ids.reserve(connected_clients.size());
    for (const Connection& connection : connected_clients)
        ids.push_back(connection.client.client_id);
    return ids;
}

// Counts seats, not connections: an observer adds nothing, and a user with two connections counts
// once.
int GameServer::CountConnectedClients() const {
    return static_cast<int>(std::ranges::count_if(game_data->players, &Player::IsConnected));
}

}  // namespace Vyrmane::Server
