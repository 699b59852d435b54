/*
 * Runs many matches in one process, keyed in game_list by their bare uid. A join request is
 * parsed, checked for a seat or for watching, and ends in Admit, which stores the uid in the
 * connection's record; from then on that uid routes the connection's actions and its departure to
 * its match. Update advances the matches, drops the expired ones and watches over the backend
 * login, which runs beside them as a coroutine.
 */
#include "server/server_manager.h"

#include "accounts/authenticator.h"
#include "accounts/web/api_tool.h"
#include "core/state/game_action.h"
#include "net/vyr_network.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "server/game_server.h"
#include "server/server_matchmaker.h"

namespace Vyrmane::Server {
namespace {

constexpr int kFramesPerSecond = 200;
constexpr float kLoginRetrySeconds = 5;
constexpr float kLoginCheckSeconds = 15;

}  // namespace

ServerManager::ServerManager(std::string api_username, std::string api_password, SeatTickets tickets)
    : api_username(std::move(api_username)),
      api_password(std::move(api_password)),
      tickets(std::move(tickets)) {}

ServerManager::~ServerManager() = default;

void ServerManager::Awake() {
    App::Get().SetTargetFrameRate(kFramesPerSecond);
}

void ServerManager::Start() {
    // The handlers go in before the network is started, so that a server started here has them
    // from its first connection.
    WatchConnections();
    Messaging().ListenMsg(MessageName::kConnect, this, &ServerManager::ReceiveConnectPlayer);
    Messaging().ListenMsg(MessageName::kAction, this, &ServerManager::ReceiveGameAction);
    EnsureServerStarted();
    signing_in = Login();
}

void ServerManager::Update() {
    // The walk is over game_list itself, so nothing called from here may add or remove a match.
    // The matchmaker hears of an expired match while its uid, the key of the entry, still exists.
    std::erase_if(game_list, [](const auto& entry) {
        const auto& [uid, game] = entry;
        game->Update();
        if (!game->IsGameExpired())
            return false;
        if (ServerMatchmaker* matchmaker = ServerMatchmaker::Get())
            matchmaker->EndMatch(uid);
        return true;
    });

    login_timer += Clock::DeltaTime();
    // The timer keeps growing while signed in, so a login lost after a long spell is noticed on
    // the next frame; after that the checks are 15 seconds apart.
    if (login_timer > kLoginCheckSeconds && !Authenticator::Get()->IsConnected()) {
        login_timer = 0;
        // Every attempt goes on retrying by itself, so a second beside it would only pile up.
        if (!signing_in.IsPending())
            signing_in = Login();
    }
}

Task<> ServerManager::Login() {
    Authenticator& auth = VyrNetwork::Get().Auth();
    // At least one attempt is made. After a failed one the coroutine sleeps 5 seconds, and it ends
    // only once signed in.
    do {
        co_await auth.Login(api_username, api_password);
        Log::Info("{} authentication: {} ({})", Authenticator::IsApi() ? "API" : "Local",
                  ApiTool::FormatBool(auth.IsConnected()), auth.GetPermission());
        if (!auth.IsConnected())
            co_await Seconds(kLoginRetrySeconds);
    } while (!auth.IsConnected());
}

GameServer& ServerManager::CreateGame(const std::string& uid, int seats) {
    // A match already held under this uid would be destroyed and replaced, so ask GetGame first.
    return *(game_list[uid] = std::make_unique<GameServer>(uid, seats, /*dedicated=*/true));
}

GameServer* ServerManager::GetGame(const std::string& uid) const {
    const auto found = game_list.find(uid);
    return found == game_list.end() ? nullptr : found->second.get();
}

void ServerManager::RemoveGame(const std::string& uid) {
    game_list.erase(uid);
}

void ServerManager::SendMsgToClient(ClientId client_id, const std::string& text) {
    SendToClient(client_id, GameAction::ServerMessage, text);
}

void ServerManager::ReceiveConnectPlayer(ClientId client_id, ByteReader& reader) {
    const auto request = ReadConnectRequest(client_id, reader);
    if (!request)
        return;
    // A ticket is for its player alone, so it is neither logged nor kept.
    const std::string uid = SeatTickets::MatchUid(request->game_uid);
    Log::Info("Client {} connecting to game: {}", client_id, uid);
    ClientData& client = *GetClient(client_id);
    if (IsIn(client, GetGame(uid)))
        return;
    const bool admitted =
        request->observer ? ConnectObserverToGame(client, *request) : ConnectPlayerToGame(client, *request);
    // Only a seat taken, or taken again, changes what the others see.
    if (GameServer* game = admitted && !request->observer ? GetGame(uid) : nullptr)
        game->RefreshAllBut(client_id);
}

// Everything that can refuse comes before LeaveForAnother, so a refused player keeps the present
// match. The first player's nb_players sets the size of a new match; those who follow take it as
// it is.
bool ServerManager::ConnectPlayerToGame(ClientData& client, const MsgPlayerConnect& request) {
    const SeatTickets::Claim claim = SeatTickets::Split(request.game_uid);
    if (request.nb_players > GameServer::kMaxSeats || !Admits(claim, request.user_id))
        return false;
    GameServer* game = GetGame(claim.uid);
    if (!game)
        game = &CreateGame(claim.uid, request.nb_players);
    if (!game->HasSeatFor(client.client_id, request.user_id))
        return false;
    LeaveForAnother(client, claim.uid);
    Admit(client, request, *game, /*seated=*/true);
    return true;
}

bool ServerManager::Admits(const SeatTickets::Claim& claim, const std::string& user_id) {
    // Every verdict but kAdmitted ends at the final return. The two that mean a ticket could not
    // be checked are logged, through separate throttles, so that one does not silence the other.
    switch (tickets.Judge(claim, user_id)) {
        case SeatTickets::Verdict::kAdmitted:
            return true;
        case SeatTickets::Verdict::kRefused:
            break;
        case SeatTickets::Verdict::kUnknownMatch:
            if (unknown_matches.Due())
                Log::Warning(
                    "A player brought a ticket for the match {}, which {} did not mark: the "
                    "matchmaker's secret differs from this server's, or this server was restarted "
                    "since the match was formed. Nobody is seated on a ticket that cannot be checked",
                    claim.uid, SeatTickets::kSecretVariable);
            break;
        case SeatTickets::Verdict::kNoDigest:
            if (digest_failures.Due())
                Log::Error(
                    "The keyed digest of {} cannot be computed, so a match that a matchmaker formed "
                    "cannot be told from others: nobody is seated until it can",
                    SeatTickets::kSecretVariable);
            break;
    }
    return false;
}

bool ServerManager::ConnectObserverToGame(ClientData& client, const MsgPlayerConnect& request) {
    const std::string uid = SeatTickets::MatchUid(request.game_uid);
    // Watching needs a match that exists; unlike a player, an observer never creates one.
    GameServer* game = GetGame(uid);
    if (!game)
        return false;
    LeaveForAnother(client, uid);
    Admit(client, request, *game, /*seated=*/false);
    return true;
}

void ServerManager::LeaveForAnother(const ClientData& client, const std::string& next_uid) {
    // This must run before Admit overwrites client.game_uid. A player alone in the unstarted match
    // A who joins B leaves A empty, and A is erased; had it started, A would stay until it
    // expires.
    GameServer* left = client.game_uid == next_uid ? nullptr : GetGame(client.game_uid);
    if (!left)
        return;
    left->RemoveClient(client);
    // Nothing is lost with it, and one peer could otherwise fill the memory with matches waiting to expire.
    if (!left->HasGameStarted() && !left->HasClients())
        RemoveGame(client.game_uid);
}

void ServerManager::ReceiveDisconnectPlayer(const ClientData& client) {
    // The match stays even when its last client goes this way; Update removes it once it expires.
    if (GameServer* game = GetGame(client.game_uid))
        game->RemoveClient(client);
}

void ServerManager::ReceiveGameAction(ClientId client_id, ByteReader& reader) {
    const ClientData* client = GetClient(client_id);
    // The match comes from the connection's record, not from the message, and an action is passed
    // on only when the match counts the user as a connected player.
    GameServer* game = client ? GetGame(client->game_uid) : nullptr;
    if (game && game->IsConnectedPlayer(client->user_id))
        game->ReceiveAction(client_id, reader);
}

}  // namespace Vyrmane::Server
