#pragma once

#include <functional>
#include <string>

#include "net/messages.h"
#include "platform/behaviour.h"
#include "platform/event.h"
#include "platform/instances.h"
#include "platform/udp_transport.h"

namespace Vyrmane::Client {

/// Finds an opponent, or a friend's running match, for the menu. It disconnects when its scene ends.
class GameClientMatchmaker : public Behaviour, public Single<GameClientMatchmaker> {
public:
    void StartMatchmaking(std::string group, int nb_players);
    void StopMatchmaking();

    /// Both connect first when they have to.
    void RefreshMatchList(const std::string& username);
    void RefreshMatchmakingList();

    /// An attempt that nobody answers never calls back.
    void Connect(const std::string& address, std::uint16_t port, std::function<void(bool)> callback);
    static void Disconnect();
    static bool IsConnected();
    static bool IsConnecting();

    bool IsMatchmaking() const { return matchmaking; }
    const std::string& GetGroup() const { return matchmaking_group; }
    int GetNbPlayers() const { return matchmaking_players; }
    /// Seconds since the search started.
    float GetTimer() const { return match_timer; }

    /// An answer to the running search, which ends when it is a success; null when the search is stopped.
    Event<const MatchmakingResult*> onMatchmaking;
    Event<const MatchmakingList&> onMatchmakingList;
    Event<const MatchList&> onMatchList;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ConnectToMatchmaker(std::function<void(bool)> callback);
    void RequestList(std::string_view name, const std::string& username);
    void SendMatchRequest(bool refresh);
    void AnswerConnect(bool success);
    void OnConnect();
    void OnDisconnect();
    void ReceiveMatchmaking(const MatchmakingResult& result);

    bool matchmaking = false;
    float timer = 0;  ///< Seconds since the last request.
    float match_timer = 0;
    std::string matchmaking_group;
    int matchmaking_players = 0;
    std::function<void(bool)> connect_callback;
};

}  // namespace Vyrmane::Client
