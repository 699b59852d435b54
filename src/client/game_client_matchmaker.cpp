/*
 * Runs the menu's search for a match and its list requests over one shared connection, which is
 * opened on demand. Each request passes a callback to Connect(), which runs it at once when the
 * outcome is known, or stores it until OnConnect() or OnDisconnect() answers. While a search runs,
 * Update() repeats the request every 2 seconds, and ReceiveMatchmaking() ends the search on a
 * success. There is a single callback slot, so of several requests made while connecting only the
 * last is carried out.
 */
#include "client/game_client_matchmaker.h"

#include "accounts/authenticator.h"
#include "core/content/network_data.h"
#include "net/vyr_network.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace Vyrmane::Client {
namespace {

constexpr float kRepeatSeconds = 2;
constexpr float kGiveUpSeconds = 5;

// Drops messages that come from anyone but the server, and those that do not read as a `Msg`. The
// handler's argument lives only for the duration of the call.
template <class Msg, class Handler>
void ListenToServer(std::string_view name, const Tracked* owner, Handler handler) {
    NetworkMessaging::Get().ListenMsg(name, owner, [handler](ClientId sender, ByteReader& reader) {
        if (const auto msg = sender == kServerId ? NetworkTool::Read<Msg>(reader) : std::nullopt)
            handler(*msg);
    });
}

}  // namespace

VYR_BEHAVIOUR(GameClientMatchmaker);

void GameClientMatchmaker::Start() {
    VyrNetwork::Get().onConnect.Add(this, &GameClientMatchmaker::OnConnect);
    VyrNetwork::Get().onDisconnect.Add(this, &GameClientMatchmaker::OnDisconnect);
    ListenToServer<MatchmakingResult>(MessageName::kMatchmaking, this,
                                      [this](auto& result) { ReceiveMatchmaking(result); });
    ListenToServer<MatchmakingList>(MessageName::kMatchmakingList, this,
                                    [this](auto& list) { onMatchmakingList.Raise(list); });
    ListenToServer<MatchList>(MessageName::kMatchList, this, [this](auto& list) { onMatchList.Raise(list); });
}

void GameClientMatchmaker::Update() {
    if (!matchmaking)
        return;
    timer += Clock::DeltaTime();
    match_timer += Clock::DeltaTime();
    if (IsConnected() && timer > kRepeatSeconds) {
        timer = 0;
        SendMatchRequest(/*refresh=*/true);
    }
    // `timer` keeps growing during an attempt to connect, so an attempt that fails after more than
    // 5 seconds ends the search in the next frame.
    if (!IsConnected() && !IsConnecting() && timer > kGiveUpSeconds)
        StopMatchmaking();
}

void GameClientMatchmaker::OnDestroy() {
    Disconnect();
}

// A running search is stopped first, so its listeners hear null before the new one begins. The
// fields are set before connecting because the callback can run inside that call, and it checks
// `matchmaking` again because the search may have been stopped during the wait.
void GameClientMatchmaker::StartMatchmaking(std::string group, int nb_players) {
    StopMatchmaking();
    Log::Info("Start Matchmaking!");
    matchmaking_group = std::move(group);
    matchmaking_players = nb_players;
    matchmaking = true;
    timer = 0;
    match_timer = 0;
    ConnectToMatchmaker([this](bool success) {
        if (!success)
            StopMatchmaking();
        else if (matchmaking)
            SendMatchRequest(/*refresh=*/false);
    });
}

// The event goes out before the fields are cleared: listeners can still read the group and player
// count, and IsMatchmaking() is still true at that moment.
void GameClientMatchmaker::StopMatchmaking() {
    if (!matchmaking)
        return;
    Log::Info("Stop Matchmaking!");
    onMatchmaking.Raise(nullptr);
    matchmaking_players = 0;
    matchmaking = false;
    matchmaking_group.clear();
}

void GameClientMatchmaker::RefreshMatchList(const std::string& username) {
    RequestList(MessageName::kMatchList, username);
}

void GameClientMatchmaker::RefreshMatchmakingList() {
    RequestList(MessageName::kMatchmakingList, "");
}

// The callback keeps `name` as a view until the connection is up, so it must point to text that
// outlives the wait, such as a constant.
void GameClientMatchmaker::RequestList(std::string_view name, const std::string& username) {
    ConnectToMatchmaker([name, username](bool success) {
        if (success)
            NetworkMessaging::Get().SendObject(name, kServerId, MsgMatchmakingList{username});
    });
}

void GameClientMatchmaker::SendMatchRequest(bool refresh) {
    const Authenticator& auth = VyrNetwork::Get().Auth();
    const auto user = auth.GetUserData();
    NetworkMessaging::Get().SendObject(
        MessageName::kMatchmaking, kServerId,
        MsgMatchmaking{auth.GetUserId(), auth.GetUsername(), matchmaking_group, matchmaking_players,
                       user ? user->elo : 0, refresh, match_timer});
}

// The group check discards a late answer to an earlier search for another group. An answer without
// success is raised too, but the search goes on; `matchmaking` is updated first, so listeners see
// the new status.
void GameClientMatchmaker::ReceiveMatchmaking(const MatchmakingResult& result) {
    if (!IsConnected() || !matchmaking || result.group != matchmaking_group)
        return;
    matchmaking = !result.success;
    onMatchmaking.Raise(&result);
}

void GameClientMatchmaker::ConnectToMatchmaker(std::function<void(bool)> callback) {
    Connect(NetworkData::Get().url, NetworkData::Get().port, std::move(callback));
}

// Address and port matter only when a new connection is started; one that is up or under way is
// used as it is. A callback that gets replaced is never called.
void GameClientMatchmaker::Connect(const std::string& address, std::uint16_t port,
                                   std::function<void(bool)> callback) {
    VyrNetwork& network = VyrNetwork::Get();
    if (!network.Auth().IsSignedIn()) {
        callback(false);
    } else if (network.IsConnecting()) {
        // An earlier request, such as a cancelled search, is still on its way: this one takes its place.
        connect_callback = std::move(callback);
    } else if (network.IsActive()) {
        callback(network.IsConnected());
    } else {
        connect_callback = std::move(callback);
        network.StartClient(address, port);
    }
}

// The slot is emptied before the call, so a callback runs once at most and may itself call
// Connect() without its new callback being wiped.
void GameClientMatchmaker::AnswerConnect(bool success) {
    if (const auto callback = std::exchange(connect_callback, nullptr))
        callback(success);
}

void GameClientMatchmaker::OnConnect() {
    Log::Info("Connected to server!");
    AnswerConnect(true);
}

// The search is stopped before the pending callback hears of the failure. That callback's own
// StopMatchmaking() then finds nothing to stop, so listeners get null only once.
void GameClientMatchmaker::OnDisconnect() {
    StopMatchmaking();
    AnswerConnect(false);
}

void GameClientMatchmaker::Disconnect() {
    VyrNetwork::Get().Disconnect();
}

bool GameClientMatchmaker::IsConnected() {
    return VyrNetwork::Get().IsConnected();
}

bool GameClientMatchmaker::IsConnecting() {
    return VyrNetwork::Get().IsConnecting();
}

}  // namespace Vyrmane::Client
