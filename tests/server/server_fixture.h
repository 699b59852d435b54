#pragma once

#include <list>

#include <gtest/gtest.h>

#include "accounts/api_client.h"
#include "core/content/network_data.h"
#include "net/vyr_network.h"
#include "server/game_server.h"
#include "server/server_manager.h"
#include "server/server_matchmaker.h"
#include "support/core/fixture_content.h"
#include "support/match/raw_client.h"
#include "support/platform/test_app.h"

namespace Vyrmane::Testing {

/// A dedicated server and its peers in one process, on real sockets and a stepped clock.
class ServerFixture : public testing::Test {
protected:
    static constexpr const char* kMatchSecret = "what only the servers know";

    ~ServerFixture() override {
        VyrNetwork::Get().Disconnect();
        for (RawClient& client : clients)
            client.Quit();
        app.Step(3);
    }

    /// Without a secret, every match seats whoever asks first.
    void StartServer(const std::string& secret = kMatchSecret) {
        LoadFixtureContent();
        NetworkData::Get().port = 0;
        SceneObject& object = SceneObject::Create("Server");
        object.Add<ApiClient>(/*is_server=*/true);
        const Server::SeatTickets tickets(secret);
        server = &object.Add<Server::ServerManager>("server", "secret", tickets);
        object.Add<Server::ServerMatchmaker>(std::vector<std::string>{"arena.example"}, tickets);
        app.Step();
    }

    RawClient& Connect(const std::string& name) {
        RawClient& client = clients.emplace_back(VyrNetwork::Get().Port(), name);
        EXPECT_TRUE(app.PollUntil([&] { return client.IsConnected(); }));
        return client;
    }

    /// Waits until the server has handled all that the client sent, and the client all that came of it. An
    /// action that reached a match while its engine was resolving has only been queued by then.
    void Sync(RawClient& client) {
        client.waiting.reset();
        client.Send(MessageName::kMatchmakingList, MsgMatchmakingList{});
        ASSERT_TRUE(app.PollUntil([&] { return client.waiting.has_value(); }));
    }

    RawClient& Join(const std::string& name, const std::string& uid, int seats = 2, bool observer = false) {
        RawClient& client = Connect(name);
        client.Join(uid, seats, observer);
        Sync(client);
        return client;
    }

    void Quit(RawClient& client) {
        const int before = VyrNetwork::Get().CountClients();
        client.Quit();
        ASSERT_TRUE(app.PollUntil([&] { return VyrNetwork::Get().CountClients() < before; }));
    }

    /// Two players in a match that has reached its first main phase; the one whose turn it is comes first.
    std::pair<RawClient&, RawClient&> StartMatch(const std::string& uid) {
        RawClient& first = Join(uid + "0", uid);
        RawClient& second = Join(uid + "1", uid);
        first.GetReady();
        second.GetReady();
        EXPECT_TRUE(app.PollUntil([&] { return State(uid).HasStarted(); }));
        Settle(uid);
        if (State(uid).current_player == 0)
            return {first, second};
        return {second, first};
    }

    void Settle(const std::string& uid) {
        EXPECT_TRUE(app.StepUntil([&] { return !server->GetGame(uid)->GetGameplay().IsResolving(); }));
    }

    Game& State(const std::string& uid) const { return *server->GetGame(uid)->GetGameData(); }

    TestApp app;
    Server::ServerManager* server = nullptr;
    std::list<RawClient> clients;
};

}  // namespace Vyrmane::Testing
