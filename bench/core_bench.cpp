#include <chrono>
#include <cstring>

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "support/core/test_action.h"
#include "support/core/test_match.h"

namespace Vyrmane {
namespace {

using namespace Testing;

constexpr uint64_t kPositions = 16;

std::unique_ptr<Game> LoadMidGame() {
    LoadFixtureContent();
    return MakeMidGame();
}

void ReportAllocations(benchmark::State& state, size_t count) {
    state.counters["allocations"] = {static_cast<double>(count), benchmark::Counter::kAvgIterations};
}

/// What a search does at each node: random legal actions, each on a pooled copy of one of several positions.
class SearchNodes {
public:
    SearchNodes() {
        LoadFixtureContent();
        for (uint64_t seed = 1; seed <= kPositions; ++seed) {
            const Game& position = *positions.emplace_back(MakeMidGame(seed));
            for (const TestAction& action : ListLegalActions(position)) {
                moves.push_back({&position, action});
            }
        }
        logic.SetData(&copy);
        logic.GetRandom().Seed(1);
    }

    void ClonePosition() {
        current = &random.Pick(moves);
        Game::Clone(*current->position, copy);
        logic.ClearResolve();
    }
    void ApplyAction() { current->action.Apply(logic); }

private:
    struct Move {
        const Game* position;
        TestAction action;
    };

    std::vector<std::unique_ptr<Game>> positions;
    std::vector<Move> moves;
    const Move* current = nullptr;
    Random random{1};
    Game copy;
    Gameplay::GameLogic logic{/*is_ai=*/true};
};

void ApplyAction(benchmark::State& state) {
    SearchNodes nodes;
    for (auto _ : state) {
        nodes.ClonePosition();
        const auto start = std::chrono::steady_clock::now();
        nodes.ApplyAction();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(ApplyAction)->Name("Rules/ApplyAction")->UseManualTime()->Iterations(200'000);

void CloneAndApply(benchmark::State& state) {
    SearchNodes nodes;
    const size_t before = CountAllocations();
    for (auto _ : state) {
        nodes.ClonePosition();
        nodes.ApplyAction();
    }
    ReportAllocations(state, CountAllocations() - before);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CloneAndApply)->Name("Rules/CloneAndApply");

void Clone(benchmark::State& state) {
    const auto game = LoadMidGame();
    const auto pooled = Game::CloneNew(*game);
    const size_t before = CountAllocations();
    for (auto _ : state) {
        Game::Clone(*game, *pooled);
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, CountAllocations() - before);
    state.counters["cards"] = static_cast<double>(game->Cards().All().size());
}
BENCHMARK(Clone)->Name("State/Clone");

void Encode(benchmark::State& state) {
    const auto game = LoadMidGame();
    for (auto _ : state) {
        benchmark::DoNotOptimize(game->Encode());
    }
    state.counters["bytes"] = static_cast<double>(game->Encode().size());
}
BENCHMARK(Encode)->Name("State/Encode");

void Decode(benchmark::State& state) {
    const Bytes stream = LoadMidGame()->Encode();
    for (auto _ : state) {
        if (const auto game = Game::Decode(stream); !game) {
            state.SkipWithError(game.error.c_str());
        }
    }
}
BENCHMARK(Decode)->Name("State/Decode");

void Memcpy(benchmark::State& state) {
    const Bytes stream = LoadMidGame()->Encode();
    Bytes copy(stream.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), stream.data(), stream.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Memcpy)->Name("Baseline/Memcpy");

}  // namespace
}  // namespace Vyrmane
