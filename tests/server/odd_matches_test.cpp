// A peer chooses the seats, the settings and, with local accounts, the decks of its match.

#include <gtest/gtest.h>

#include "core/content/data_loader.h"
#include "core/content/level_data.h"
#include "net/vyr_network.h"
#include "platform/clock.h"
#include "server/game_server.h"
#include "server/peer_texts.h"
#include "support/core/test_action.h"
#include "support/platform/test_app.h"

namespace Vyrmane::Testing {
namespace {

using Server::GameServer;

/// Any cards of the game at all, tokens and heroes among them.
UserDeckData MakeOddDeck(int cards, Random& random) {
    const auto& all = CardData::GetAll();
    // The first text is as long as a peer's text may be, and now and then a deck has no hero.
    UserDeckData deck(std::string(Server::kMaxPeerTextBytes, 'd'), "");
    deck.hero.tid = random.Range(0, 4) ? random.Pick(all)->id : "";
    for (; cards > 0; --cards)
        deck.cards.emplace_back(random.Pick(all)->id, "");
    return deck;
}

// Gives names, avatars and decks the longest text allowed, so that the states sent grow large.
// Seats count from 0 and client ids from 1.
void SetUpOddly(GameServer& server, int deck_cards, Random& random) {
    GameSettings settings = GameSettings::Default();
    settings.nb_players = server.nb_players;
    settings.game_type = static_cast<GameType>(random.Range(0, 6) * 10);
    settings.level = random.Pick(LevelData::GetAll())->id;
    server.SetGameSettings(settings);

    const std::string longest(Server::kMaxPeerTextBytes, 'x');
    for (int seat = 0; seat < server.nb_players; ++seat) {
        Server::ClientData client(seat + 1);
        client.user_id = std::to_string(seat);
        client.username = longest;
        server.AddPlayer(client);
        server.SetPlayerSettings(seat, {"", longest, longest, 1, MakeOddDeck(deck_cards, random),
                                        MakeOddDeck(deck_cards, random)});
    }
}

TEST(OddMatches, EveryStateSentFitsInAMessageAndCanBeRead) {
    TestApp app;
    DataLoader::LoadData();
    VyrNetwork::Get();
    constexpr int kDeckSizes[] = {0, 3, 40, GameServer::kMaxDeckCards};

    // Seats follow seed % 3 and deck sizes seed % 4, so twelve seeds pair each of 2, 3 and 4 seats
    // with each deck size exactly once.
    for (int seed = 0; seed < 12; ++seed) {
        SCOPED_TRACE(seed);
        Random random(seed);
        GameServer server("odd", 2 + seed % 3, /*dedicated=*/true);
        const Game& game = *server.GetGameData();
        std::string fault;
        // Each state the engine announces is packed and read back at once. The listener is added
        // before the set-up, so states announced there are checked too. An ASSERT here would leave
        // only the lambda, so the fault is kept in a string that ends the loop and is checked
        // after it.
        server.GetGameplay().onRefresh.Add(&server, [&] {
            const Bytes sent = NetworkTool::NetSerialize(MsgRefreshAll{server.GetGameData()});
            const auto received = NetworkTool::NetDeserialize<MsgRefreshAll>(sent);
            if (!received || !received->game_data)
                fault = "lost a state: " + app.log.Problems();
        });
        SetUpOddly(server, kDeckSizes[seed % 4], random);

        for (int frame = 0; frame < 100 && !server.HasGameEnded() && fault.empty(); ++frame) {
            App::Get().Step(Clock::kMaxDeltaSeconds);
            server.Update();
            ASSERT_TRUE(server.HasGameStarted());
            // While the engine resolves, the frame only lets time pass; no action is chosen then.
            if (server.GetGameplay().IsResolving() || server.HasGameEnded())
                continue;
            // Three frames in four play a legal action and every fourth an arbitrary one, so the
            // match moves on but also meets actions that may be out of place.
            const auto legal = ListLegalActions(game);
            (frame % 4 ? random.Pick(legal) : MakeArbitraryAction(game, random)).Apply(server.GetGameplay());
        }
        EXPECT_EQ(fault, "");
    }
}

}  // namespace
}  // namespace Vyrmane::Testing
