// How strong the AI is and how even the content is. Every match is seeded, so a figure changes only when the
// rules, the AI or the cards do.

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

#include <benchmark/benchmark.h>

#include "core/content/gameplay_data.h"
#include "core/content/level_data.h"
#include "support/ai/ai_match.h"
#include "support/platform/test_app.h"

namespace Vyrmane {
namespace {

using namespace Testing;

constexpr int kThreads = 3;
constexpr int kStrengthMatches = 224;  ///< Every pairing of four decks 7 times from each seat.
constexpr int kBalanceMatches = 720;
constexpr int kMatchesPerLevel = 80;

struct Outcome {
    MatchPlan plan;
    bool has_ended = false;
    int winner = -1;
    int first_player = 0;
    int rounds = 0;
};

/// The share of wins, in percent. A draw is no win.
struct Tally {
    int wins = 0;
    int matches = 0;

    void Add(bool has_won) {
        wins += has_won ? 1 : 0;
        ++matches;
    }
    double Percent() const { return 100.0 * wins / matches; }
};

using Tallies = std::map<std::string, Tally>;

void Report(benchmark::State& state, const Tallies& tallies) {
    for (const auto& [name, tally] : tallies) {
        state.counters[name + "_wins_%"] = tally.Percent();
    }
}

bool IsSearchOnly(const MatchPlan& plan) {
    return std::ranges::all_of(plan.seats, [](const SeatPlan& seat) { return seat.type == AIType::MiniMax; });
}

Outcome Play(const MatchPlan& plan) {
    AIMatch match(plan);
    if (IsSearchOnly(plan)) {
        match.PlayAtOnce();
    } else {
        match.PlayInFrames();
    }
    return {plan, match.game.HasEnded(), match.GetWinner(), match.game.first_player, match.game.turn_count};
}

/// Plays the matches as the benchmark's one iteration, and reports how long they last.
std::vector<Outcome> PlayAll(benchmark::State& state, const std::vector<MatchPlan>& plans) {
    TestApp app;
    Log::SetConsoleEnabled(false);  // The players log every decision.
    std::vector<Outcome> outcomes(plans.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = next++; index < plans.size(); index = next++) {
            outcomes[index] = Play(plans[index]);
        }
    };
    for (auto _ : state) {
        // The random player lives in the frame loop, which belongs to this thread.
        std::vector<std::jthread> helpers(std::ranges::all_of(plans, IsSearchOnly) ? kThreads - 1 : 0);
        std::ranges::generate(helpers, [&] { return std::jthread(work); });
        work();
    }
    std::ranges::sort(outcomes, {}, &Outcome::rounds);
    state.counters["matches"] = static_cast<double>(outcomes.size());
    state.counters["unfinished"] =
        static_cast<double>(std::ranges::count(outcomes, false, &Outcome::has_ended));
    const size_t median = outcomes.size() / 2;
    const size_t p90 = outcomes.size() * 9 / 10;
    state.counters["rounds_median"] = outcomes[median].rounds;
    state.counters["rounds_p90"] = outcomes[p90].rounds;
    state.counters["rounds_max"] = outcomes.back().rounds;
    return outcomes;
}

/// Level 10 against a weaker player. Each deal of decks is played twice, with the players' seats swapped.
void MeasureStrength(benchmark::State& state, AIType type, int level) {
    LoadShippedContent();
    const auto& decks = GameplayData::Get().free_decks;
    std::vector<MatchPlan> plans;
    for (size_t deal = 0; plans.size() < kStrengthMatches; ++deal) {
        for (const int weak_seat : {0, 1}) {
            MatchPlan& plan = plans.emplace_back(MatchPlan{.seed = deal});
            plan.seats.at(weak_seat) = {type, level};
            plan.seats[0].char_deck = decks[deal % decks.size()]->id;
            plan.seats[1].char_deck = decks[deal / decks.size() % decks.size()]->id;
        }
    }
    Tally strong;
    for (const Outcome& outcome : PlayAll(state, plans)) {
        strong.Add(outcome.winner >= 0 && outcome.plan.seats.at(outcome.winner).level != level);
    }
    state.counters["level10_wins_%"] = strong.Percent();
}

/// Each deck against each other one, from both seats, at level 10.
void MeasureBalance(benchmark::State& state, std::vector<const DeckData*> GameplayData::*list) {
    LoadShippedContent();
    const auto& decks = GameplayData::Get().*list;
    std::vector<MatchPlan> plans;
    while (plans.size() < kBalanceMatches) {
        for (const DeckData* one : decks) {
            for (const DeckData* other : decks) {
                if (one != other) {
                    plans.push_back({plans.size(), {{{.char_deck = one->id}, {.char_deck = other->id}}}});
                }
            }
        }
    }
    Tallies tallies;
    for (const Outcome& outcome : PlayAll(state, plans)) {
        tallies["first_player"].Add(outcome.winner == outcome.first_player);
        for (const int seat : {0, 1}) {
            tallies[outcome.plan.seats.at(seat).char_deck].Add(outcome.winner == seat);
        }
    }
    Report(state, tallies);
}

/// How often level 10, in the player's seat with the starting characters, beats each adventure level.
void MeasureAdventure(benchmark::State& state) {
    LoadShippedContent();
    std::vector<MatchPlan> plans;
    for (const LevelData* level : LevelData::GetAll()) {
        for (uint64_t seed = 0; seed < kMatchesPerLevel; ++seed) {
            plans.push_back(PlanLevel(*level, seed));
        }
    }
    Tallies tallies;
    for (const Outcome& outcome : PlayAll(state, plans)) {
        tallies[outcome.plan.level->id].Add(outcome.winner == 0);
    }
    Report(state, tallies);
}

void RunOnce(benchmark::internal::Benchmark* measurement) {
    measurement->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
}

BENCHMARK_CAPTURE(MeasureStrength, random, AIType::Random, 1)->Name("Measure/AgainstRandom")->Apply(RunOnce);
BENCHMARK_CAPTURE(MeasureStrength, level3, AIType::MiniMax, 3)->Name("Measure/AgainstLevel3")->Apply(RunOnce);
BENCHMARK_CAPTURE(MeasureBalance, free, &GameplayData::free_decks)->Name("Measure/FreeDecks")->Apply(RunOnce);
BENCHMARK_CAPTURE(MeasureBalance, ai, &GameplayData::ai_decks)->Name("Measure/AIDecks")->Apply(RunOnce);
BENCHMARK(MeasureAdventure)->Name("Measure/Adventure")->Apply(RunOnce);

}  // namespace
}  // namespace Vyrmane
