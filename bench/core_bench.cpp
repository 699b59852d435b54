/*
 * Measures the basic costs of the rules and of the game state: applying an action, copying a game,
 * and turning it into bytes and back. Each benchmark runs once on the tests' content and once on
 * the shipped content, chosen by its argument. Games come from fixed seeds, so runs can be
 * compared. A plain memory copy of the same bytes serves as a yardstick for the encoding figures.
 */
#include <chrono>
#include <cstring>

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "support/ai/ai_match.h"
#include "support/core/test_action.h"
#include "support/core/test_match.h"

namespace Vyrmane {
namespace {

using namespace Testing;

constexpr uint64_t kPositions = 16;

/// Runs a benchmark on the tests' content, which has every kind of effect, and on the game's own.
void OnBothContents(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("shipped")->Arg(0)->Arg(1);
}

/// Returns the shared deck to play with.
std::string_view LoadContent(const benchmark::State& state) {
    if (state.range(0) == 0) {
        LoadFixtureContent();
        return "everything";
    }
    LoadShippedContent();
    return "shared";
}

// The content is loaded while the argument is worked out, so it is there before the match is made.
std::unique_ptr<Game> LoadMidGame(const benchmark::State& state) {
    return MakeMidGame(/*seed=*/1, LoadContent(state));
}

// The count is a total for the whole run, and the counter's flag divides it by the iterations:
// 3000 allocations in 1000 iterations are shown as 3.
void ReportAllocations(benchmark::State& state, size_t count) {
    state.counters["allocations"] = {static_cast<double>(count), benchmark::Counter::kAvgIterations};
}

/// What a search does at each node: random legal actions, each on a pooled copy of one of several positions.
class SearchNodes {
public:
    // Lists every legal action of every position in one flat list. A position with 30 legal
    // actions therefore has three times as many entries as one with 10.
    explicit SearchNodes(std::string_view share_deck) {
        for (uint64_t seed = 1; seed <= kPositions; ++seed) {
            const Game& position = *positions.emplace_back(MakeMidGame(seed, share_deck));
            for (const TestAction& action : ListLegalActions(position)) {
                // The pointer stays valid while the list of positions grows, as growth moves only
                // the owning pointers and not the games.
                moves.push_back({&position, action});
            }
        }
        // The logic is tied to this one copy for good, so each position must be cloned into it and
        // never replace it.
        logic.SetData(&copy);
        logic.GetRandom().Seed(1);
    }

    // Must come before each ApplyAction, which needs a chosen move and an untouched copy of its
    // position.
    void ClonePosition() {
        current = &random.Pick(moves);
        Game::Clone(*current->position, copy);
        // Drops whatever the last action left waiting, which would otherwise run on the new
        // position.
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

// Only the action is timed. The clone before it stays outside the clock, and CloneAndApply
// measures the two together.
void ApplyAction(benchmark::State& state) {
    SearchNodes nodes(LoadContent(state));
    for (auto _ : state) {
        nodes.ClonePosition();
        const auto start = std::chrono::steady_clock::now();
        nodes.ApplyAction();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(ApplyAction)
    ->Name("Rules/ApplyAction")
    ->Apply(OnBothContents)
    ->UseManualTime()
    ->Iterations(200'000);

void CloneAndApply(benchmark::State& state) {
    SearchNodes nodes(LoadContent(state));
    // Read after the positions are built, so that only the loop's allocations count.
    const size_t before = CountAllocations();
    for (auto _ : state) {
        nodes.ClonePosition();
        nodes.ApplyAction();
    }
    ReportAllocations(state, CountAllocations() - before);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CloneAndApply)->Name("Rules/CloneAndApply")->Apply(OnBothContents);

void Clone(benchmark::State& state) {
    const auto game = LoadMidGame(state);
    // The target is made before the count starts, so the loop shows what copying into an existing
    // game costs, not what creating one does.
    const auto pooled = Game::CloneNew(*game);
    const size_t before = CountAllocations();
    for (auto _ : state) {
        Game::Clone(*game, *pooled);
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, CountAllocations() - before);
    state.counters["cards"] = static_cast<double>(game->Cards().All().size());
}
BENCHMARK(Clone)->Name("State/Clone")->Apply(OnBothContents);

void Encode(benchmark::State& state) {
    const auto game = LoadMidGame(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(game->Encode());
    }
    // Encodes once more after the loop, so that taking the size costs no measured time.
    state.counters["bytes"] = static_cast<double>(game->Encode().size());
}
BENCHMARK(Encode)->Name("State/Encode")->Apply(OnBothContents);

void Decode(benchmark::State& state) {
    const Bytes stream = LoadMidGame(state)->Encode();
    for (auto _ : state) {
        // A stream that cannot be decoded marks the run as failed, so a quick failure is not
        // reported as a good time.
        if (const auto game = Game::Decode(stream); !game) {
            state.SkipWithError(game.error.c_str());
        }
    }
}
BENCHMARK(Decode)->Name("State/Decode")->Apply(OnBothContents);

// Copies as many bytes as Decode reads. The two calls after the copy keep the compiler from
// dropping work whose result nobody uses.
void Memcpy(benchmark::State& state) {
    const Bytes stream = LoadMidGame(state)->Encode();
    Bytes copy(stream.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), stream.data(), stream.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Memcpy)->Name("Baseline/Memcpy")->Apply(OnBothContents);

}  // namespace
}  // namespace Vyrmane
