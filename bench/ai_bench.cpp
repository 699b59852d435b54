/*
 * Measures how long the AI takes to decide, and how many nodes and allocations that costs.
 * Positions are first gathered from seeded matches between AI players, and each is used twice, as
 * it was and with every empty slot filled. One search per seat then decides in all of them, with
 * its random numbers seeded afresh each time, so that every pass does the same work. An unmeasured
 * pass comes first, so the figures describe a search whose pools are already warm.
 */
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "ai/ai_logic.h"
#include "allocation_counter.h"
#include "core/content/gameplay_data.h"
#include "support/ai/ai_match.h"

namespace Vyrmane {
namespace {

using namespace Testing;
using Positions = std::vector<std::unique_ptr<Game>>;

/// The same position with a character, ready to attack, on every empty slot.
std::unique_ptr<Game> FillBoards(const Game& position, Random& random) {
    TestMatch match;
    Game::Clone(position, match.game);
    const auto characters =
        CardData::GetAllWhere([](const CardData& card) { return card.IsCharacter() && card.deckbuilding; });
    for (const Slot slot : Slot::GetAll()) {
        if (!match.game.IsCardOnSlot(slot)) {
            match.PutOnBoard(random.Pick(characters)->id, slot);
        }
    }
    // The characters were put on the board directly, so ongoing effects are worked out again
    // before the position is copied.
    match.logic.UpdateOngoing();
    return Game::CloneNew(match.game);
}

/// The start of the middle rounds of some seeded matches, each as it was and with both boards full.
Positions CollectPositions() {
    constexpr uint64_t kMatches = 6;
    constexpr int kFirstRound = 5;
    constexpr int kLastRound = 9;
    const auto& decks = GameplayData::Get().ai_decks;
    Random random(1);
    Positions played;
    for (uint64_t seed = 1; seed <= kMatches; ++seed) {
        int round = kFirstRound;
        MatchPlan plan = {.seed = seed};
        for (SeatPlan& seat : plan.seats) {
            seat.char_deck = random.Pick(decks)->id;
        }
        AIMatch(plan).PlayAtOnce([&](const Game& game) {
            // Takes the first call in which the match has reached the awaited round, then waits
            // for the next round, so later calls in the same round add nothing. A match gives at
            // most five positions, for rounds 5 to 9, and fewer if it ends early.
            if (game.turn_count == round && round <= kLastRound) {
                played.push_back(Game::CloneNew(game));
                ++round;
            }
        });
    }
    Positions positions;
    for (auto& position : played) {
        // The filled copy is made first, because the next line moves the position away.
        positions.push_back(FillBoards(*position, random));
        positions.push_back(std::move(position));
    }
    return positions;
}

/// One iteration decides once in every position.
void Decide(benchmark::State& state) {
    LoadShippedContent();
    const Positions positions = CollectPositions();
    std::array searches = {AI::AILogic(0, AI::AIPlayer::kMaxLevel), AI::AILogic(1, AI::AIPlayer::kMaxLevel)};
    const auto decide = [&](const Game& position) {
        // Each seat has its own search, so the one whose player must act in this position is used.
        AI::AILogic& search = searches.at(AI::GetActingSeat(position));
        search.Seed(1);
        search.Search(position);
        return search.GetNbNodesCalculated();
    };
    for (const auto& position : positions) {
        decide(*position);  // Warms the pools.
    }

    std::vector<double> millis;
    double nodes = 0;
    size_t allocations = 0;
    for (auto _ : state) {
        for (const auto& position : positions) {
            using namespace std::chrono;
            const size_t allocations_before = CountAllocations();
            const auto start = steady_clock::now();
            nodes += decide(*position);
            const duration<double, std::milli> elapsed = steady_clock::now() - start;
            // Read before the time is stored, so that growth of the list of times is not counted
            // as the search's own. The counter belongs to this thread and would miss allocations
            // made on others.
            allocations += CountAllocations() - allocations_before;
            millis.push_back(elapsed.count());
        }
    }
    std::ranges::sort(millis);
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["nodes"] = {nodes, benchmark::Counter::kIsRate};
    state.counters["nodes_per_decision"] = nodes / static_cast<double>(millis.size());
    // The times are sorted by now. Six matches of five rounds, doubled, give up to 60 positions
    // and, over three iterations, 180 times, of which this takes number 90 counting from 0.
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["slowest_ms"] = millis.back();
    state.counters["allocations_per_node"] = static_cast<double>(allocations) / nodes;
}
BENCHMARK(Decide)->Name("AI/Decision")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace Vyrmane
